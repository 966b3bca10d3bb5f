#pragma once

#include <cstddef>
#include <vector>

#include "Classes/gameplay/board/Cell.h"

namespace puzzle {
class BoardProtocol;
}

namespace dev {

/// The board as the bot imagines it, to try shots on: colours and dolls, and none of the special bubbles.
class BoardSketch {
 public:
  using Cells = std::vector<puzzle::Cell>;

  explicit BoardSketch(puzzle::BoardProtocol& board);

  /// The bubbles that a shot of `color` would join in `landing`, without the shot itself.
  Cells groupAt(puzzle::Cell landing, int color) const;
  /// Those of `cells` that hold a bubble which fire can take.
  Cells flammableAmong(const Cells& cells) const;
  /// What it is worth to remove `removed`, together with all that then falls.
  float worthOfRemoving(const Cells& removed) const;
  /// What the bubbles beside `cell` are worth, which a shot that stays there would cover.
  float worthAround(puzzle::Cell cell) const;

 private:
  struct Spot {
    int color = 0;
    int secondaryColor = 0;
    bool holdsDoll = false;
    float worth = 0;
  };

  bool contains(puzzle::Cell cell) const;
  std::size_t indexOf(puzzle::Cell cell) const;
  void weighBubbles(const Cells& dolls);
  /// Extends `cells` by every bubble that is linked to them through bubbles that `joins` accepts.
  template <class Predicate>
  void flood(Cells& cells, std::vector<char>& seen, Predicate joins) const;

  int columns;
  int rows;
  std::vector<Spot> spots;
};

}  // namespace dev
