/*
 * Percent-encodes text byte by byte, and tests the scheme of an address. The tests look at the
 * prefix and for spaces and control characters; they do not parse the rest.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool isSpaceOrControl(unsigned char character) {
  return character <= ' ' || character == 0x7F;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (char character : text) {
    // Unsigned, since a negative char would index outside the digits. The byte 0xC3 gives 12 and
    // 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(character);
    if (kUnreserved.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
  }
  return encoded;
}

bool hasScheme(std::string_view url, std::string_view scheme) {
  const std::string prefix = std::string(scheme) + "://";
  const auto lowerCase = [](unsigned char character) { return std::tolower(character); };
  return url.size() > prefix.size() &&
         std::ranges::equal(url.substr(0, prefix.size()), prefix, {}, lowerCase) &&
         std::ranges::none_of(url, isSpaceOrControl);
}

bool isWebUrl(std::string_view url) {
  return hasScheme(url, "http") || hasScheme(url, "https");
}

}  // namespace engine
