/*
 * Nests bubble sprites one level down, in a child that the constructor attaches before a caller
 * can add anything.
 */
#include "Classes/gameplay/board/BubblesNode.h"

#include "Classes/gameplay/board/Ball.h"

namespace puzzle {

BubblesNode* BubblesNode::create() {
  return engine::makeAutoreleased<BubblesNode>();
}

BubblesNode::BubblesNode() : inner(Node::create()) {
  addChild(inner);
}

void BubblesNode::addBubble(Ball* ball) {
  inner->addChild(ball->GetSprite());
}

}  // namespace puzzle
