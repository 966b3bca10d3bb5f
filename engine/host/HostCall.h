#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument or a result. The first alternative is Java's null, and the result of a void method; a string
/// holds UTF-8 text or the contents of a byte array.
using HostValue = std::variant<std::monostate, bool, int, double, std::string>;

/// What a call on the host gave. Each getter answers its fallback when the method was not reached, or
/// returned null or another type.
class HostResult {
 public:
  using Fields = std::map<std::string, HostValue, std::less<>>;

  /// The method does not exist, or threw.
  static HostResult notFound() { return HostResult(); }
  static HostResult of(HostValue value = {});
  static HostResult ofObject(Fields fields);

  bool wasReached() const { return reached_; }
  bool isObject() const { return !fields_.empty(); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }

  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string fallback = {}) const;
  /// A field of a returned object.
  HostResult operator[](std::string_view field) const;

 private:
  HostResult() = default;

  bool reached_ = false;
  HostValue value_;
  Fields fields_;
};

struct HostField {
  const char* name;
  const char* signature;
};

/// A static method of the host, named the way JNI names it.
struct HostMethod {
  const char* classPath;
  const char* name;
  const char* signature;
  /// What to read from the object that the method returns.
  std::span<const HostField> resultFields = {};

  /// Calls it on the current host.
  template <class... Arguments>
  HostResult operator()(const Arguments&... arguments) const {
    return call({HostValue(arguments)...});
  }
  bool exists() const;

 private:
  HostResult call(std::initializer_list<HostValue> arguments) const;
};

}  // namespace engine
