/*
 * Undoes the packing of what a client sends: both functions first turn Base64 into bytes, then
 * decodeBody inflates them with zlib and decryptToken decrypts them as a single XXTEA block. Every
 * step reports failure as an empty string, which the next step or the caller has to notice.
 */
#include "tools/dev/backend/BackendDecoding.h"

#include <zlib.h>

#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dev {
namespace {

constexpr std::size_t kMaxBodySize = 1 << 20;

std::string fromBase64(const std::string& text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Padding counts towards the multiple of four, so "TQ==" passes and "TQ" does not.
  if (text.size() % 4 != 0 || text.find_first_not_of(digits + '=') != std::string::npos) return {};
  std::string bits;
  for (char digit : text.substr(0, text.find('='))) bits += std::bitset<6>(digits.find(digit)).to_string();
  std::string bytes;
  // Bits that do not fill a byte are dropped: "TQ==" has two digits, 12 bits, which make one byte
  // and leave four bits over.
  for (std::size_t i = 0; i + 8 <= bits.size(); i += 8)
    bytes += static_cast<char>(std::bitset<8>(bits, i, 8).to_ulong());
  return bytes;
}

// Up to three bytes at the end that do not fill a word are left out. The words have the byte order
// of this machine.
std::vector<std::uint32_t> toWords(const std::string& bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  std::memcpy(words.data(), bytes.data(), words.size() * 4);
  return words;
}

// Works in place. The key must have at least four words, as its index runs from 0 to 3, and an
// empty block would divide by zero.
void decryptBlock(std::vector<std::uint32_t>& block, const std::vector<std::uint32_t>& key) {
  const std::size_t count = block.size();
  for (std::uint32_t round = 6 + 52 / count; round > 0; --round) {
    const std::uint32_t sum = round * 0x9E3779B9;
    // From the last word to the first, the reverse of encryption, so that each word but the last
    // sees a right neighbour that this round has already restored.
    for (std::size_t i = count; i-- > 0;) {
      const std::uint32_t left = block[i == 0 ? count - 1 : i - 1];
      const std::uint32_t right = block[i == count - 1 ? 0 : i + 1];
      const std::uint32_t shifted = ((left >> 5) ^ (right << 2)) + ((right >> 3) ^ (left << 4));
      block[i] -= shifted ^ ((sum ^ right) + (key[(i & 3) ^ ((sum >> 2) & 3)] ^ left));
    }
  }
}

}  // namespace

std::string decodeBody(const std::string& body) {
  const std::string compressed = fromBase64(body);
  std::string json(kMaxBodySize, '\0');
  uLongf size = json.size();
  // The buffer does not grow, so a text above kMaxBodySize makes uncompress fail and gives an
  // empty string.
  const int status = uncompress(reinterpret_cast<Bytef*>(json.data()), &size,
                                reinterpret_cast<const Bytef*>(compressed.data()), compressed.size());
  return status == Z_OK ? json.substr(0, size) : "";
}

std::string decryptToken(const std::string& text, const std::string& key) {
  const std::string encrypted = fromBase64(text);
  if (encrypted.size() < 8) return {};
  std::vector<std::uint32_t> block = toWords(encrypted);
  decryptBlock(block, toWords(key));
  const std::size_t length = block.back();
  // The last word holds the length in bytes. A text of 17 bytes needs five words, so the block
  // must have six; a wrong key rarely gives a length that fits.
  if ((length + 3) / 4 != block.size() - 1) return {};
  return {reinterpret_cast<const char*>(block.data()), length};
}

}  // namespace dev
