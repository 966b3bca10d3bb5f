#pragma once

namespace puzzle {

/// What flies onto the board as a level starts.
struct SExtraArcadePowerups {
  int randomMines = 0;
  int multicolorBubbles = 0;
  /// Nothing reads it.
  int spare = 0;
};

}  // namespace puzzle
