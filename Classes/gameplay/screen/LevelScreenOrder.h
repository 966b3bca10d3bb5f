#pragma once

namespace puzzle {

/// The z-order of what the arcade screen adds to the base screen, whose own nodes lie between 0 and 4.
enum LevelScreenOrder : int {
  kTopBarZ = 2,
  kMovesCounterZ = 3,
  kExtraShotsZ = 4,
  kControlsZ = 6,
  kOverControlsZ = 10,
  kInGameMenuZ = 50,
  kPopupZ = 100,
  kHowToZ = 105,
  kRatingZ = 140,
  kOverPopupsZ = 200,
};

}  // namespace puzzle
