#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard Base64, padded, on one line.
std::string base64Encode(std::string_view bytes);

/// Skips white space and accepts missing padding; nothing for any other text that is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
