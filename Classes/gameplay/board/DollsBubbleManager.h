#pragma once

#include <map>

#include "engine/render/Sprite.h"

namespace puzzle {

class Ball;

/// The dolls, drawn as keys, that wait in bubbles to be freed; by bubble id.
class DollsBubbleManager {
 public:
  void addDollbuble(Ball* ball);
  bool isDoll(const Ball* ball) const;
  /// These two give null for a bubble without a doll.
  engine::Sprite* GetBaby(const Ball* ball) const;
  const char* getTeddyFrameName(const Ball* ball) const;
  int getAllDolls() const { return static_cast<int>(dolls.size()); }

  /// Frees the doll of a bubble that leaves the board, if it has one.
  void BallRemoved(Ball* ball);
  /// Moves the doll of `ball`'s id into `ball`.
  void BallMoved(Ball* ball);
  void clear();

  /// Makes a doll blink every few seconds from now on.
  static void runRandomBlink(engine::Sprite* doll);

 private:
  struct SBallToFont {
    engine::RefPtr<engine::Sprite> sprite;
    const char* frameName;
  };

  const SBallToFont* find(const Ball* ball) const;

  std::map<int, SBallToFont> dolls;
};

}  // namespace puzzle
