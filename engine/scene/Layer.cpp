/*
 * Gives a layer its window-sized defaults and answers a new touch: the handler runs first, so it
 * can still change the swallowing.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
  return makeInitialised<Layer>();
}

Layer::Layer() {
  Node::setContentSize(visibleSize());
  setAnchorPoint({0.5f, 0.5f});
  setPositionedByCorner(true);
}

TouchClaim Layer::onTouchBegan(const Touch& touch) {
  onTouchesBegan(touch);
  return swallowsTouches_ ? TouchClaim::Swallow : TouchClaim::Share;
}

}  // namespace engine
