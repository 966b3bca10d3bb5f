/*
 * Leaves a hole in a dark screen by laying four black rectangles around a spot picture.
 * setHighlightPos lays them out but does not change their opacity, and they start out transparent,
 * so nothing is seen until Show. Shades and spot are all children of the node, which lets one fade
 * reach them all while the pulse scales the node as a whole.
 */
#include "Classes/gameplay/screen/HighlightLayer.h"

#include "Classes/gameplay/screen/TutorialScale.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kDimOpacity = 153;

/// A spot that reaches over the screen's edge leaves no room for the shade on that side.
void cover(Node* shade, Vec2 bottomLeft, Vec2 topRight) {
  shade->setPosition(bottomLeft);
  shade->setContentSize(
      {std::max(topRight.x - bottomLeft.x, 0.0f), std::max(topRight.y - bottomLeft.y, 0.0f)});
}

}  // namespace

HighlightLayer* HighlightLayer::create() {
  return makeAutoreleased<HighlightLayer>();
}

// The shades are added while the members are initialised, so the spot, added last, comes after
// them among the children.
HighlightLayer::HighlightLayer()
    : above(addShade()),
      below(addShade()),
      left(addShade()),
      right(addShade()),
      spot(Sprite::create("highlight.png")) {
  setContentSize(visibleSize());
  spot->setOpacity(0);
  addChild(spot);
}

Node* HighlightLayer::addShade() {
  Node* shade = ColorLayer::create(kBlack.withAlpha(0));
  addChild(shade);
  return shade;
}

void HighlightLayer::setHighlightPos(Vec2 center, float size) {
  spot->setScale(size * tutorialScale());
  spot->setPosition(center);
  // Read only after scale and position are set, since the box depends on both. The upper and lower
  // shades are as wide as the hole and the side ones take the full height, so they meet without
  // overlapping and no strip is dimmed twice.
  const Rect hole = spot->getBoundingBox();
  const Size screen = visibleSize();
  cover(above, {hole.minX(), hole.maxY()}, {hole.maxX(), screen.height});
  cover(below, {hole.minX(), 0}, {hole.maxX(), hole.minY()});
  cover(left, {0, 0}, {hole.minX(), screen.height});
  cover(right, {hole.maxX(), 0}, {screen.width, screen.height});

  // So that the pulse is centred on the spot.
  setAnchorPoint({center.x / screen.width, center.y / screen.height});
  setPosition(center);
}

void HighlightLayer::fadeChildrenTo(float opacity) {
  for (Node* child : getChildren()) {
    // A fade still under way would work against the new one when Show follows Hide quickly.
    child->stopAllActions();
    child->runAction(act::fadeTo(kFadeSeconds, opacity));
  }
}

void HighlightLayer::Show() {
  // Also cancels the delayed hide of an earlier Hide, which would otherwise make the node vanish
  // again.
  stopAllActions();
  setVisible(true);
  fadeChildrenTo(kDimOpacity);
  // The scale swings between 1 and 1.3 and does not aim below 1, so the shades keep reaching the
  // screen's edges.
  runAction(act::forever(act::sequence(act::scaleTo(0.8f, 1.3f), act::scaleTo(0.6f, 1))));
}

void HighlightLayer::Hide() {
  stopAllActions();
  fadeChildrenTo(0);
  // The wait is as long as the fade, so the node disappears only once it is transparent.
  runAction(act::sequence(act::delay(kFadeSeconds), act::hide()));
}
