#pragma once

#include <compare>

namespace puzzle {

/// The distance between the centres of two rows, in ball widths.
inline constexpr float kRowSpacing = 0.85f;

/// A place on the board. Row 0 is at the top, and odd rows are shifted right by half a bubble.
struct Cell {
  int row = 0;
  int col = 0;

  bool inOddRow() const { return row % 2 != 0; }

  auto operator<=>(const Cell&) const = default;
};

/// The cell of a bubble that has none: too far from the board to have neighbours on it, and too far from the
/// limits of an int for a neighbour's cell to overflow.
inline constexpr Cell kNoCell{1'000'000, 1'000'000};

}  // namespace puzzle
