#pragma once

#include <string_view>

namespace puzzle {

/// Plays an effect once if the player has sound on. Returns its handle, or 0 when nothing plays.
unsigned playSound(std::string_view file);

}  // namespace puzzle
