#include "platform/jni/JniHost.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "platform/jni/JavaValues.h"

using namespace engine;

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr std::string_view kByteArrayType = "[B";

/// Keeps a thread that Java did not start attached until it ends.
struct ThreadAttachment {
  JavaVM* machine = nullptr;

  ~ThreadAttachment() {
    if (machine) machine->DetachCurrentThread();
  }
};

std::string_view typeOf(const HostValue& argument) {
  if (std::holds_alternative<bool>(argument)) return "Z";
  if (std::holds_alternative<int>(argument)) return "I";
  if (std::holds_alternative<double>(argument)) return "D";
  return kStringType;
}

/// What the signature returns; nothing if it takes other arguments, which JNI would not notice.
std::optional<std::string_view> resultTypeFor(std::string_view signature,
                                              std::span<const HostValue> arguments) {
  std::string parameters = "(";
  for (const HostValue& argument : arguments) parameters += typeOf(argument);
  parameters += ')';
  if (!signature.starts_with(parameters)) return std::nullopt;
  return signature.substr(parameters.size());
}

jvalue toJava(JNIEnv* env, const HostValue& argument) {
  if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
  if (const auto* integer = std::get_if<int>(&argument)) return {.i = *integer};
  if (const auto* real = std::get_if<double>(&argument)) return {.d = *real};
  if (const auto* text = std::get_if<std::string>(&argument)) return {.l = jni::toJavaString(env, *text)};
  return {.l = nullptr};
}

HostValue fromJava(JNIEnv* env, jvalue value, std::string_view type) {
  if (type == "Z") return value.z != JNI_FALSE;
  if (type == "I") return int{value.i};
  if (type == "D") return value.d;
  if (type == kStringType && value.l) return jni::toString(env, static_cast<jstring>(value.l));
  if (type == kByteArrayType && value.l) return jni::toBytes(env, static_cast<jbyteArray>(value.l));
  return {};
}

jvalue invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments,
              std::string_view resultType) {
  if (resultType == "Z") return {.z = env->CallStaticBooleanMethodA(type, method, arguments)};
  if (resultType == "I") return {.i = env->CallStaticIntMethodA(type, method, arguments)};
  if (resultType == "D") return {.d = env->CallStaticDoubleMethodA(type, method, arguments)};
  if (resultType != "V") return {.l = env->CallStaticObjectMethodA(type, method, arguments)};
  env->CallStaticVoidMethodA(type, method, arguments);
  return {.l = nullptr};
}

jvalue getField(JNIEnv* env, jobject object, jfieldID field, std::string_view type) {
  if (type == "Z") return {.z = env->GetBooleanField(object, field)};
  if (type == "I") return {.i = env->GetIntField(object, field)};
  if (type == "D") return {.d = env->GetDoubleField(object, field)};
  return {.l = env->GetObjectField(object, field)};
}

/// A field that the object lacks reads as null.
HostValue readField(JNIEnv* env, jobject object, const HostField& field) {
  jfieldID id = env->GetFieldID(env->GetObjectClass(object), field.name, field.signature);
  if (jni::clearException(env)) return {};
  return fromJava(env, getField(env, object, id, field.signature), field.signature);
}

HostResult readObject(JNIEnv* env, jobject object, std::span<const HostField> wanted) {
  if (!object) return HostResult::of();
  HostResult::Fields fields;
  for (const HostField& field : wanted) fields[field.name] = readField(env, object, field);
  return HostResult::ofObject(std::move(fields));
}

jobject getContextClassLoader(JNIEnv* env) {
  jclass type = env->FindClass("java/lang/Thread");
  jmethodID currentThread = env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;");
  jmethodID getLoader = env->GetMethodID(type, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
  jobject thread = env->CallStaticObjectMethod(type, currentThread);
  if (jni::clearException(env)) return nullptr;
  jobject loader = env->CallObjectMethod(thread, getLoader);
  return jni::clearException(env) ? nullptr : loader;
}

jclass loadClass(JNIEnv* env, jobject loader, std::string classPath) {
  std::ranges::replace(classPath, '/', '.');
  jmethodID load =
      env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jobject type = env->CallObjectMethod(loader, load, env->NewStringUTF(classPath.c_str()));
  return jni::clearException(env) ? nullptr : static_cast<jclass>(type);
}

}  // namespace

JniHost::JniHost(JavaVM* machine) : machine_(machine) {
  if (JNIEnv* env = attachThread()) {
    const jni::LocalFrame frame(env);
    classLoader_ = env->NewGlobalRef(getContextClassLoader(env));
  }
}

JniHost::~JniHost() {
  // While the process ends the thread is detached already, and the reference goes with the machine.
  if (JNIEnv* env = getEnv()) env->DeleteGlobalRef(classLoader_);
}

bool JniHost::has(const HostMethod& method) {
  JNIEnv* env = attachThread();
  if (!env) return false;
  const jni::LocalFrame frame(env);
  return find(env, method).has_value();
}

HostResult JniHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
  JNIEnv* env = attachThread();
  const auto resultType = resultTypeFor(method.signature, arguments);
  if (!env || !resultType) return HostResult::notFound();

  const jni::LocalFrame frame(env);
  const auto target = find(env, method);
  if (!target) return HostResult::notFound();

  std::vector<jvalue> javaArguments;
  for (const HostValue& argument : arguments) javaArguments.push_back(toJava(env, argument));
  const jvalue result = invoke(env, target->type, target->method, javaArguments.data(), *resultType);
  if (jni::clearException(env)) {
    // The exception's text stays out of the log: that of a login may quote the token.
    logError("%s.%s threw an exception", method.classPath, method.name);
    return HostResult::notFound();
  }
  if (!method.resultFields.empty()) return readObject(env, result.l, method.resultFields);
  return HostResult::of(fromJava(env, result, *resultType));
}

JNIEnv* JniHost::getEnv() const {
  void* env = nullptr;
  return machine_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

JNIEnv* JniHost::attachThread() const {
  if (JNIEnv* env = getEnv()) return env;
  thread_local ThreadAttachment attachment;
  void* env = nullptr;
  if (machine_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
  attachment.machine = machine_;
  return static_cast<JNIEnv*>(env);
}

std::optional<JniHost::Target> JniHost::find(JNIEnv* env, const HostMethod& method) const {
  jclass type = classLoader_ ? loadClass(env, classLoader_, method.classPath) : nullptr;
  if (!type) return std::nullopt;
  jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
  if (jni::clearException(env)) return std::nullopt;
  return Target{type, id};
}
