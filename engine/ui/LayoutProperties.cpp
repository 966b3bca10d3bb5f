/*
 * Reads the keys of one widget as typed values. The getters go through read, which notes the key
 * as asked for, parses its value and logs a bad one; the getter then puts in its fallback. The
 * noted keys are what reportUnreadKeys compares against, so it has to be called after the last
 * getter.
 */
#include "engine/ui/LayoutProperties.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
std::optional<T> onlyIf(bool valid, T value) {
  // The caller's conversion runs before the check, so asInt and its like are also called on values
  // of the wrong kind; their result is then dropped.
  return valid ? std::optional<T>(std::move(value)) : std::nullopt;
}

std::optional<Color> parseColor(const Value& value) {
  std::string text = value.asString();
  // A colour without alpha is opaque: "#ff8000" becomes "#ff8000ff", which gives 255, 128, 0 and
  // 255.
  if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
  if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const auto channel = [&bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  // Parsing stops at the first character that is not a hex digit, so anything but the end means a
  // bad colour. Eight digits always fit the 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

template <std::size_t N>
std::optional<std::array<float, N>> parseNumbers(const Value& value) {
  // A single number is repeated to fill the list, so 5 read as insets gives four fives. A list of
  // another length, or with one entry that is not a number, is refused whole.
  const Array list = value.isNumber() ? Array(N, value) : value.asArray();
  if (list.size() != N || !std::ranges::all_of(list, &Value::isNumber)) return std::nullopt;
  std::array<float, N> numbers{};
  std::ranges::transform(list, numbers.begin(), [](const Value& number) { return number.asFloat(); });
  return numbers;
}

/// 120, "50%", "100%-40" or "50%+12".
std::optional<Length> parseLength(const Value& value) {
  if (value.isNumber()) return Length{.points = value.asFloat()};
  const std::string text = value.asString();
  // "100%-40" splits into "100" and "-40", giving a share of 1 and -40 points. The parts are views
  // into `text`, which must outlive them.
  std::vector<std::string_view> parts = split(text, '%');
  if (parts.size() != 2) return std::nullopt;
  // A plus only joins the two parts and is dropped, while a minus stays as the sign of the points.
  if (parts[1].starts_with('+')) parts[1].remove_prefix(1);
  const auto percent = parseDouble(parts[0]);
  const auto offset = parts[1].empty() ? 0.0 : parseDouble(parts[1]);
  if (!percent || !offset) return std::nullopt;
  return Length{static_cast<float>(*percent / 100), static_cast<float>(*offset)};
}

std::optional<RelativePair> parseLengths(const Value& value) {
  const auto x = parseLength(value.at(0));
  const auto y = parseLength(value.at(1));
  // The size is checked as well, so a third entry makes the value bad instead of being ignored.
  if (!x || !y || value.asArray().size() != 2) return std::nullopt;
  return RelativePair{*x, *y};
}

}  // namespace

// An absent key gives nothing and is not logged. One that is present is noted before it is parsed,
// so that a bad value is reported as bad and not once more as unknown.
template <class Parse>
auto LayoutProperties::read(std::string_view key, Parse parse) -> decltype(parse(Value())) {
  const auto entry = keys_.find(key);
  if (entry == keys_.end()) return std::nullopt;
  readKeys_.emplace(key);
  auto result = parse(entry->second);
  if (!result) reportBadValue(key);
  return result;
}

bool LayoutProperties::getBool(std::string_view key, bool fallback) {
  return read(key, [](const Value& v) { return onlyIf(v.isBool(), v.asBool()); }).value_or(fallback);
}

int LayoutProperties::getInt(std::string_view key, int fallback) {
  return read(key, [](const Value& v) { return onlyIf(v.isNumber(), v.asInt()); }).value_or(fallback);
}

float LayoutProperties::getNumber(std::string_view key, float fallback) {
  return read(key, [](const Value& v) { return onlyIf(v.isNumber(), v.asFloat()); }).value_or(fallback);
}

std::string LayoutProperties::getText(std::string_view key, std::string_view fallback) {
  return read(key, [](const Value& v) { return onlyIf(v.isString(), v.asString()); })
      .value_or(std::string(fallback));
}

Color LayoutProperties::getColor(std::string_view key, Color fallback) {
  return read(key, parseColor).value_or(fallback);
}

Vec2 LayoutProperties::getPair(std::string_view key, Vec2 fallback) {
  const auto [x, y] = read(key, parseNumbers<2>).value_or(std::array{fallback.x, fallback.y});
  return {x, y};
}

Insets LayoutProperties::getInsets(std::string_view key) {
  // The order in a layout is left, top, right, bottom.
  const auto [left, top, right, bottom] = read(key, parseNumbers<4>).value_or(std::array<float, 4>{});
  return {left, top, right, bottom};
}

std::optional<RelativePair> LayoutProperties::getLengths(std::string_view key) {
  return read(key, parseLengths);
}

Array LayoutProperties::getList(std::string_view key) {
  return read(key, [](const Value& v) { return onlyIf(v.isArray(), v.asArray()); }).value_or(Array());
}

Dictionary LayoutProperties::getObject(std::string_view key) {
  return read(key, [](const Value& v) { return onlyIf(v.isDictionary(), v.asDictionary()); })
      .value_or(Dictionary());
}

void LayoutProperties::reportUnreadKeys() const {
  for (const auto& [key, value] : keys_) {
    // Asking has() does not count as reading; only the getters note a key.
    if (!readKeys_.contains(key)) report("unknown key", key);
  }
}

void LayoutProperties::reportBadValue(std::string_view key) const {
  report("bad value of", key);
}

void LayoutProperties::report(const char* problem, std::string_view key) const {
  // Looks the name up directly, not with getText: a name of the wrong kind would be reported from
  // there, and so call this method again without end.
  const auto name = keys_.find("name");
  const std::string widget = name == keys_.end() ? "a widget without a name" : name->second.asString();
  logError("%s: %s \"%s\" in %s", source_.c_str(), problem, std::string(key).c_str(), widget.c_str());
}

}  // namespace engine
