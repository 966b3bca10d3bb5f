#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kXxteaKeySize = 16;

/// The XXTEA cipher (corrected block TEA) itself, in place. A block of fewer than two words is left as it is.
void xxteaEncryptBlock(std::span<std::uint32_t> block, const std::array<std::uint32_t, 4>& key);

/// Encrypts the bytes, packed into little-endian words and followed by one word with their count.
/// `key` must be `kXxteaKeySize` bytes long.
std::string xxteaEncrypt(std::string_view bytes, std::string_view key);

}  // namespace engine
