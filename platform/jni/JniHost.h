#pragma once

#include <jni.h>

#include <optional>

#include "engine/host/Host.h"

/// The host on a Java virtual machine. Each method is looked up anew at every call. One that is missing, does
/// not take the arguments or throws counts as not found, and no local reference outlives a call.
class JniHost : public engine::Host {
 public:
  /// To be made on a thread that Java started, whose class loader knows the app's classes; the game thread's
  /// would know only the system's. The machine must outlive the host.
  explicit JniHost(JavaVM* machine);
  ~JniHost() override;

  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  bool has(const engine::HostMethod& method) override;
  engine::HostResult call(const engine::HostMethod& method,
                          std::span<const engine::HostValue> arguments) override;

 private:
  struct Target {
    jclass type;
    jmethodID method;
  };

  /// Null on a thread that is not attached.
  JNIEnv* getEnv() const;
  JNIEnv* attachThread() const;
  std::optional<Target> find(JNIEnv* env, const engine::HostMethod& method) const;

  JavaVM* machine_;
  jobject classLoader_ = nullptr;
};
