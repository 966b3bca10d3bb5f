#pragma once

#include "Classes/levels/RandomLevelInitializer.h"

namespace puzzle {
class Ball;
}

/// Turns a definition into a starting board. Later steps win over earlier ones, so their order is part of
/// what a level means.
class BoardFiller {
 public:
  BoardFiller(RandomLevelInitializer& level, puzzle::BoardProtocol& board) : level(level), board(board) {}

  void fill();

 private:
  void fillAtRandom();
  int chooseColorEntry(puzzle::Cell cell);
  void addRandomSecondaryColors();
  void paintFixedCells();
  void addClouds();
  void addCovers();
  void addSlimeAndSnow();
  void addDevices();
  void addRopes();
  void addDolls();
  void addTurrets();
  void addCounters();

  /// Each of these skips a cell that has no bubble.
  template <class Visit>
  void forEach(const RandomLevelInitializer::CellList& cells, Visit visit);
  template <class Value, class Visit>
  void forEach(const std::vector<std::pair<Value, puzzle::Cell>>& entries, Visit visit);
  /// Draws as many cells as `percent` of the filled ones; a cell may come up twice.
  template <class Visit>
  void forRandomCells(int percent, Visit visit);

  RandomLevelInitializer& level;
  puzzle::BoardProtocol& board;
  int filledCount = 0;
};
