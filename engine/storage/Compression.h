#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxInflatedSize = 64 << 20;

/// One zlib stream at the default level; nothing when zlib fails.
std::optional<std::string> compressBuffer(std::string_view bytes);

/// Inflates a gzip or a zlib stream; nothing when it is damaged, cut short or holds more than `maxSize`
/// bytes.
std::optional<std::string> inflateBuffer(std::string_view compressed, std::size_t maxSize = kMaxInflatedSize);

}  // namespace engine
