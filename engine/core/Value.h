#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// A tree of data, as read from JSON or a property list. Reading never fails: what is missing is null, and a
/// value of the wrong kind gives the fallback, so `answer["user"]["coins"].asInt(-1)` is safe on any input.
class Value {
 public:
  Value();
  Value(bool flag);
  Value(int number);
  Value(std::int64_t number);
  Value(double number);
  Value(const char* text);
  Value(std::string text);
  Value(Array array);
  Value(Dictionary dictionary);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isDictionary() const;

  /// Also true for a number other than 0.
  bool asBool(bool fallback = false) const;
  /// Whole numbers are truncated, and saturate at the ends of their range.
  int asInt(int fallback = 0) const;
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;
  /// Empty when the value is of another kind.
  const Array& asArray() const;
  const Dictionary& asDictionary() const;

  bool has(std::string_view key) const;
  const Value& operator[](std::string_view key) const;
  const Value& at(std::size_t index) const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Dictionary> data_;
};

}  // namespace engine
