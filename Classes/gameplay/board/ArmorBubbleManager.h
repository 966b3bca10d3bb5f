#pragma once

#include <map>

namespace puzzle {

class Ball;

/// The armour of bubbles, by bubble id. An armoured bubble joins no group until its shield is knocked off.
class ArmorBubbleManager {
 public:
  static constexpr int kBroken = 1;
  static constexpr int kIntact = 2;

  /// Gives `ball` the pictures of armour, as that level shows them, without recording anything. They go when
  /// the bubble is emptied.
  static void drawShields(Ball* ball, int level);

  void addArmorBubble(Ball* ball, int level);
  /// 0 for a bubble without armour.
  int GetArmor(const Ball* ball) const;
  /// Does nothing to a bubble that never had armour.
  void ReduceArmorTo(Ball* ball, int level);

 private:
  std::map<int, int> levels;
};

}  // namespace puzzle
