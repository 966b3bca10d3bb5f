/*
 * Converts bytes to Base64 text and back by pushing groups of one width into a bit queue and
 * popping groups of the other. Decoding skips white space, does not insist on padding, and returns
 * nullopt for a character outside the alphabet.
 */
#include "engine/storage/Base64.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kPaddingOrSpace = "= \t\r\n";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

/// Bits go in and come out in groups of different sizes, most significant first.
class BitQueue {
 public:
  int size() const { return size_; }

  void push(std::uint32_t group, int width) {
    // Popped bits stay above `size_` until later pushes shift them out; the mask in `pop` hides
    // them.
    bits_ = bits_ << width | group;
    size_ += width;
  }

  std::uint32_t pop(int width) {
    size_ -= width;
    return bits_ >> size_ & ((1u << width) - 1);
  }

 private:
  std::uint32_t bits_ = 0;
  int size_ = 0;
};

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string text;
  BitQueue queue;
  for (unsigned char byte : bytes) {
    queue.push(byte, kByteBits);
    while (queue.size() >= kDigitBits) text += kAlphabet[queue.pop(kDigitBits)];
  }
  if (queue.size() > 0) {
    // One byte over leaves 2 bits, filled up with 4 zeros; two leave 4 bits, filled up with 2.
    queue.push(0, kDigitBits - queue.size());
    text += kAlphabet[queue.pop(kDigitBits)];
  }
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string bytes;
  BitQueue queue;
  // If nothing but padding and space is found, npos + 1 wraps to 0 and the result is empty.
  for (char digit : text.substr(0, text.find_last_not_of(kPaddingOrSpace) + 1)) {
    if (kWhiteSpace.find(digit) != std::string_view::npos) continue;
    const std::size_t value = kAlphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    queue.push(value, kDigitBits);
    if (queue.size() >= kByteBits) bytes += static_cast<char>(queue.pop(kByteBits));
  }
  // Two or three last digits leave 4 or 2 spare bits, which are dropped; a single one is too short
  // for a byte.
  const bool endsInLoneDigit = queue.size() == kDigitBits;
  if (endsInLoneDigit) return std::nullopt;
  return bytes;
}

}  // namespace engine
