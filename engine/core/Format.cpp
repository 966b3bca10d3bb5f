/*
 * Builds strings from printf patterns, and takes text apart into numbers and pieces.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// "12px" fails because the parse stops before the end, and "inf" because it is not finite. Leading
// spaces and a plus sign are refused too.
template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string text = formatList(pattern, arguments);
  va_end(arguments);
  return text;
}

[[gnu::nonnull(1)]] std::string formatList(const char* pattern, va_list arguments) {
  // Formatting uses up an argument list, so the measuring pass needs a copy of its own.
  va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, measured);
  va_end(measured);
  std::string text(length > 0 ? length : 0, '\0');
  // The extra byte is the terminator, which lands on the string's own. A failed measurement leaves
  // the text empty.
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

std::optional<int> parseInt(std::string_view text) {
  return parse<int>(text);
}

std::optional<double> parseDouble(std::string_view text) {
  return parse<double>(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace engine
