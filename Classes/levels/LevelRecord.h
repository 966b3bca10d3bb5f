#pragma once

#include <array>
#include <initializer_list>

#include "Classes/gameplay/board/Cell.h"

class RandomLevelInitializer;

/// One record of the level files (see data/README.md), as the generated level classes spell it out. Its lists
/// live no longer than the expression that makes it.
struct LevelRecord {
  static constexpr char kRandomCell = '.';

  struct Ice {
    int row;
    int col;
    int level;
  };

  /// Writes the record, and all that the levels of the catalogue have in common, into a new definition.
  void fill(RandomLevelInitializer& level) const;

  int moves;
  int fall;
  int secondary;
  std::array<bool, 2> flags;
  std::array<int, 3> stars;
  std::initializer_list<int> colors;
  std::initializer_list<puzzle::Cell> dolls;
  std::initializer_list<Ice> ice;
  std::initializer_list<const char*> grid;
};
