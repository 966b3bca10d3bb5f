#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Conversions between Java and C++. JNI's own string functions speak a modified UTF-8, in which an emoji in
/// a player's name is not valid, so texts go through Java's encoder.
namespace jni {

/// Releases, when it goes, every local reference made since it was created.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
  ~LocalFrame() {
    if (pushed_) env_->PopLocalFrame(nullptr);
  }

  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  /// Enough for a call with eight strings.
  static constexpr jint kCapacity = 64;

  JNIEnv* env_;
  bool pushed_;
};

/// Clears the pending Java exception, and returns whether there was one.
bool clearException(JNIEnv* env);

/// A local reference; null when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);

/// These give an empty string for null.
std::string toString(JNIEnv* env, jstring text);
std::string toBytes(JNIEnv* env, jbyteArray array);

}  // namespace jni
