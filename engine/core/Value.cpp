/*
 * Holds null, a flag, a number, a string, an array or a dictionary in one variant. A getter asked
 * for another kind gives its fallback or a shared empty instance, so lookups can be chained, as in
 * value["a"]["b"].at(0), and end in null where a step is absent. Numbers are kept as doubles,
 * whatever type they came in.
 */
#include "engine/core/Value.h"

#include "engine/core/Saturate.h"

namespace engine {
namespace {

// One constant for each type, made on first use and kept until exit, so that getters can return
// references to it.
template <class T>
const T& empty() {
  static const T instance;
  return instance;
}

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
  const T* held = std::get_if<T>(&data);
  return held ? *held : empty<T>();
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : data_(flag) {}
Value::Value(int number) : data_(static_cast<double>(number)) {}
// Exact up to 2^53; 9,007,199,254,740,993 is stored as ...992.
Value::Value(std::int64_t number) : data_(static_cast<double>(number)) {}
Value::Value(double number) : data_(number) {}
// Without this overload a literal would turn into a bool. `text` must not be null.
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array array) : data_(std::move(array)) {}
Value::Value(Dictionary dictionary) : data_(std::move(dictionary)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::isNull() const {
  return std::holds_alternative<std::monostate>(data_);
}
bool Value::isBool() const {
  return std::holds_alternative<bool>(data_);
}
bool Value::isNumber() const {
  return std::holds_alternative<double>(data_);
}
bool Value::isString() const {
  return std::holds_alternative<std::string>(data_);
}
bool Value::isArray() const {
  return std::holds_alternative<Array>(data_);
}
bool Value::isDictionary() const {
  return std::holds_alternative<Dictionary>(data_);
}

bool Value::asBool(bool fallback) const {
  if (isBool()) return std::get<bool>(data_);
  // A number counts as a flag, true unless 0; the string "true" gives the fallback.
  return isNumber() ? asDouble() != 0 : fallback;
}

int Value::asInt(int fallback) const {
  // 2.9 gives 2, and 3e9 stops at 2,147,483,647.
  return isNumber() ? saturate<int>(asDouble()) : fallback;
}

float Value::asFloat(float fallback) const {
  return static_cast<float>(asDouble(fallback));
}

double Value::asDouble(double fallback) const {
  return isNumber() ? std::get<double>(data_) : fallback;
}

std::string Value::asString(std::string_view fallback) const {
  return isString() ? std::get<std::string>(data_) : std::string(fallback);
}

const Array& Value::asArray() const {
  return heldOrEmpty<Array>(data_);
}

const Dictionary& Value::asDictionary() const {
  return heldOrEmpty<Dictionary>(data_);
}

bool Value::has(std::string_view key) const {
  // True also for a member whose value is null, which operator[] cannot tell from an absent one.
  return asDictionary().contains(key);
}

const Value& Value::operator[](std::string_view key) const {
  const Dictionary& members = asDictionary();
  const auto found = members.find(key);
  // An absent key is not inserted, and a value that is no dictionary acts as an empty one.
  return found == members.end() ? empty<Value>() : found->second;
}

const Value& Value::at(std::size_t index) const {
  // A value that is no array has size 0 here, so each index gives null.
  return index < asArray().size() ? asArray()[index] : empty<Value>();
}

bool Value::operator==(const Value& other) const {
  // Kinds must match as well: true differs from 1, but an int 1 equals 1.0.
  return data_ == other.data_;
}

}  // namespace engine
