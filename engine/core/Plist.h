#pragma once

#include <optional>

#include "engine/core/Value.h"

namespace engine {

/// An XML property list. Nothing when the text is not one. Data and dates are read as their text.
std::optional<Value> parsePlist(std::string_view text);

/// A property list of the asset package. A missing or damaged one is reported by name and gives null.
Value loadPlistAsset(const std::string& name);

}  // namespace engine
