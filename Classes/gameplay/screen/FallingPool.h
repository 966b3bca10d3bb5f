#pragma once

#include <vector>

#include "Classes/gameplay/board/BoardProtocol.h"

class b2World;

namespace puzzle {

/// Owns the spare bubbles that stand in for board bubbles while they fall. It grows on demand and never
/// shrinks.
class FallingPool {
 public:
  /// `home` holds the sprites, and its space is the screen's. Both arguments must outlive the pool.
  FallingPool(b2World* world, BubblesNode* home);

  /// Lends visible, empty bubbles until `balls` holds `count`.
  void lend(int count, BallList& balls);
  /// Hides and cleans a lent bubble, but leaves it its actions.
  void takeBack(Ball* ball);
  /// Takes back the bubbles that have fallen out of the screen, and those that were never put to use.
  void reclaimSpent();

  int getSize() const { return static_cast<int>(spares.size()); }
  int getLentCount() const;

 private:
  struct Spare {
    engine::RefPtr<Ball> ball;
    bool lent = false;
  };

  Spare& addSpare();
  Spare& findFreeSpare();

  b2World* world;
  BubblesNode* home;
  std::vector<Spare> spares;
};

}  // namespace puzzle
