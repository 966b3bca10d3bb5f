#include "platform/jni/JavaValues.h"

namespace jni {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kCharset = "UTF-8";

}  // namespace

bool clearException(JNIEnv* env) {
  const bool pending = env->ExceptionCheck();
  if (pending) env->ExceptionClear();
  return pending;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  if (clearException(env)) return nullptr;
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

  jclass type = env->FindClass(kStringClass);
  jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF(kCharset));
  return clearException(env) ? nullptr : static_cast<jstring>(string);
}

std::string toString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const LocalFrame frame(env);
  jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
  jobject bytes = env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset));
  return clearException(env) ? std::string() : toBytes(env, static_cast<jbyteArray>(bytes));
}

std::string toBytes(JNIEnv* env, jbyteArray array) {
  if (!array) return {};
  const jsize size = env->GetArrayLength(array);
  std::string bytes(size, '\0');
  env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

}  // namespace jni
