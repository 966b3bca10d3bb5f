/*
 * Encrypts a string by packing it into 32-bit words, appending its length and mixing all the words
 * in place as one block. Shifts set the byte order, so the result does not depend on the machine's
 * own.
 */
#include "engine/storage/Xxtea.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kWordSize = sizeof(std::uint32_t);

std::vector<std::uint32_t> toWords(std::string_view bytes) {
  std::vector<std::uint32_t> words((bytes.size() + kWordSize - 1) / kWordSize);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The cast keeps a byte of 0x80 or more from spreading its sign over the higher bytes.
    words[i / kWordSize] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % kWordSize * 8);
  }
  return words;
}

std::string toBytes(std::span<const std::uint32_t> words) {
  std::string bytes(words.size() * kWordSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(words[i / kWordSize] >> (i % kWordSize * 8));
  }
  return bytes;
}

std::uint32_t mix(std::uint32_t previous, std::uint32_t next, std::uint32_t sum, std::uint32_t keyWord) {
  return ((previous >> 5 ^ next << 2) + (next >> 3 ^ previous << 4)) ^ ((sum ^ next) + (keyWord ^ previous));
}

}  // namespace

void xxteaEncryptBlock(std::span<std::uint32_t> block, const std::array<std::uint32_t, 4>& key) {
  const std::size_t count = block.size();
  if (count < 2) return;
  std::uint32_t sum = 0;
  // Short blocks get more rounds: 3 words take 6 + 52 / 3 = 23, and 53 or more take 6.
  for (std::size_t rounds = 6 + 52 / count; rounds > 0; --rounds) {
    sum += kDelta;
    for (std::size_t i = 0; i < count; ++i) {
      // The order counts: the word before has already changed in this round, except for word 0,
      // which wraps around to the last.
      block[i] += mix(block[(i + count - 1) % count], block[(i + 1) % count], sum, key[(i ^ sum >> 2) % 4]);
    }
  }
}

std::string xxteaEncrypt(std::string_view bytes, std::string_view key) {
  assert(key.size() == kXxteaKeySize);
  std::array<std::uint32_t, 4> keyWords{};
  // A longer key is cut first, as more than four words would overrun `keyWords`.
  std::ranges::copy(toWords(key.substr(0, kXxteaKeySize)), keyWords.begin());

  std::vector<std::uint32_t> block = toWords(bytes);
  // Five bytes make two words, three with the count, so 12 bytes come out.
  block.push_back(bytes.size());
  xxteaEncryptBlock(block, keyWords);
  return toBytes(block);
}

}  // namespace engine
