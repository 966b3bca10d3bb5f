#pragma once

#include "engine/scene/Node.h"

namespace puzzle {

class Ball;

/// Holds the sprites of bubbles in one inner node, so that effects added to the node itself draw over them
/// all.
class BubblesNode : public engine::Node {
 public:
  static BubblesNode* create();
  BubblesNode();

  /// Takes the sprite from its present parent, if it has one.
  void addBubble(Ball* ball);

 private:
  engine::Node* inner;
};

}  // namespace puzzle
