#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Makes any bytes safe as one path segment or one query or form value.
std::string percentEncode(std::string_view text);

/// Whether `url` is `scheme`, "://" and something more, with no space or control character in it.
bool hasScheme(std::string_view url, std::string_view scheme);

/// Whether it is an http or https address.
bool isWebUrl(std::string_view url);

}  // namespace engine
