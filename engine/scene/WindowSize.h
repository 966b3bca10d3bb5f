#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// Reads a logical size given as WIDTHxHEIGHT. Throws std::invalid_argument, with a one-line message, for
/// anything but an upright window of a size that screens can be laid out in.
Size parseWindowSize(std::string_view text);

}  // namespace engine
