/*
 * Computes the ball width and lays out the scenes' nodes. The ball width comes first, since the
 * cannon and the game background are measured in it. Most placements then follow one pattern:
 * scale the node, read its scaled box if the position depends on it, and set anchor and position
 * together through `place`. Swapping the first two steps would position a node by its old size.
 * `GetBallWidth` also writes the shared row count, while the other methods change just the nodes
 * they are given.
 */
#include "Classes/gameplay/board/ITestResPositioner.h"

#include <algorithm>

#include "Classes/gameplay/board/Cell.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;
using puzzle::ballWidth;

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTopMiddle{0.5f, 1};
constexpr Vec2 kBottomMiddle{0.5f, 0};

/// Font sizes are given for a screen this wide.
constexpr float kDesignWidth = 320;
/// Room above the board for the top bar, in ball widths.
constexpr float kHeadroom = 0.8f;

void place(Node* node, Vec2 anchor, Vec2 position) {
  node->setAnchorPoint(anchor);
  node->setPosition(position);
}

Size boxOf(const Node* node) {
  return node->getBoundingBox().size;
}

// Centres the beam on `x`, slightly above the middle of `ref`: for a box 200 high that starts at y
// 100, the centre is at 202.8.
void placeBeam(Node* node, const Node* ref, float x) {
  const Rect box = ref->getBoundingBox();
  node->scaleToHeight(box.size.height);
  place(node, kMiddle, {x, box.minY() + 0.514f * box.size.height});
}

/// The ball width at which `rows` rows, and `spareRows` ball widths besides, fill `height`.
float widthToFit(float height, int rows, double spareRows) {
  // Solves height = width * (rows * spacing + spare + headroom). With a height of 400, 14 rows and
  // 0.5 to spare, the divisor is 11.9 + 0.5 + 0.8 = 13.2 and the width 30.3.
  return static_cast<float>(height /
                            (static_cast<float>(rows) * puzzle::kRowSpacing + spareRows + kHeadroom));
}

}  // namespace

double ITestResPositioner::GetBallWidth(const Node* cannon) const {
  puzzle::SharedMembers& shared = *puzzle::SharedMembers::getInstance();
  // A reference, so a changed count outlasts the call and is where the next call starts.
  int& rows = shared.sizingRowCount;
  // The extra half column makes room for the shift of the odd rows: 10 columns on a screen 315
  // wide give 30.
  const auto byWidth = static_cast<float>(engine::visibleSize().width / (shared.columnCount + 0.5));
  if (!cannon) {
    const auto banner = static_cast<float>(AdmobHelper::getInstance()->getBannerHeight());
    // Without a cannon the banner bounds the board from below, two ball widths stay spare and the
    // row count is left alone.
    return std::min(byWidth, widthToFit(visibleSize.height - banner, rows, 2));
  }

  const auto byHeight = [&](int count) {
    return widthToFit(visibleSize.height - cannon->getPositionY(), count, 0.5);
  };
  // The width is the tighter limit, so rows are added until the height would allow at most half a
  // point more. With a width limit of 30 and a height of 400, 10 rows would allow 40.8 and 13 rows
  // 32.4; the loop stops at 14, which allow 30.3, and the result stays 30.
  if (byWidth <= byHeight(rows)) {
    while (byHeight(rows) - byWidth > 0.5f) ++rows;
  } else if (byHeight(rows - 1) <= byWidth) {
    // The height is the tighter limit, so one row is given up for a larger bubble. With a width
    // limit of 30 and a height of 350, 14 rows allow 26.5 and 13 allow 28.3: the count becomes 13
    // and the result 28.3.
    return byHeight(--rows);
  }
  return byWidth;
}

float ITestResPositioner::GetComicsSkipFontSize() const {
  return visibleSize.width * 15 / kDesignWidth;
}

float ITestResPositioner::GetMenuButtonFontSize() const {
  return visibleSize.width * 23 / kDesignWidth;
}

void ITestResPositioner::spanScreen(Node* node, Vec2 anchor, Vec2 position) const {
  node->scaleToWidth(visibleSize.width);
  place(node, anchor, position);
}

void ITestResPositioner::PositionHelloWorldSceneCloseButton(Node* node) const {
  const Size size = node->getContentSize();
  // Puts a node with a centred anchor into the bottom right corner. The size is the unscaled one,
  // so the node should have a scale of 1.
  node->setPosition(visibleSize.width - size.width / 2, size.height / 2);
}

void ITestResPositioner::PositionMenuSky(Node* node) const {
  spanScreen(node, kTopMiddle, visibleSize.at(0.5f, 1));
}

void ITestResPositioner::PositionMenuGrey(Node* node) const {
  node->scaleToHeight(visibleSize.height / 2);
  place(node, kBottomMiddle, {centerX(), 0});
}

void ITestResPositioner::PositionMenuSkyClouds(Node* node) const {
  PositionMenuSky(node);
}

void ITestResPositioner::PositionMenuSkyClouds2(Node* node) const {
  // Centred at one and a half screen widths, so its left edge touches the right edge of the first
  // clouds: on a screen 320 wide the centres are at 160 and 480.
  spanScreen(node, kTopMiddle, visibleSize.at(1.5f, 1));
}

void ITestResPositioner::PositionMenuButtom(Node* node) const {
  spanScreen(node, kBottomMiddle, {centerX(), 0});
}

void ITestResPositioner::PositionMenuMiddle(Node* node) const {
  spanScreen(node, kMiddle, visibleSize.center() + Vec2(0, visibleSize.height / 18));
}

void ITestResPositioner::PositionMenuBaloon(Node* node, float scale) const {
  node->setScale(scale);
  place(node, kMiddle, visibleSize.at(0.45f, 0.85f));
}

void ITestResPositioner::PositionMenuSpin1(Node* node, const Node* ref) const {
  // The fractions are of the unscaled content size, so the point is in the space of `ref` and
  // keeps its spot on the image at any scale of `ref`.
  place(node, kMiddle, ref->getContentSize().at(0.7988281f, 0.8053786f));
}

void ITestResPositioner::PositionMenuSpin2(Node* node, const Node* ref) const {
  place(node, kMiddle, ref->getContentSize().at(0.90625f, 0.8379335f));
}

void ITestResPositioner::PositionLevelBackground(Node* node) const {
  node->setPosition(visibleSize.center());
}

void ITestResPositioner::PositionLevelsTop(Node* node) const {
  node->scaleToCover(visibleSize);
  place(node, kTopMiddle, visibleSize.at(0.5f, 1));
}

void ITestResPositioner::PositionLevelsBottom(Node* node, const Node* ref) const {
  // Uses the height of `ref` as the y position, which puts the node on top of `ref` when that
  // stands on the screen's bottom edge.
  spanScreen(node, kBottomMiddle, {centerX(), boxOf(ref).height});
}

void ITestResPositioner::PositionLevelsInGameBottom(Node* node, const Node* ref) const {
  // The top edge overlaps `ref` by 5.5% of its height, counted from the position of `ref`.
  spanScreen(node, kTopMiddle, {centerX(), ref->getPositionY() + boxOf(ref).height * 0.055f});
}

void ITestResPositioner::PositionLevelsCannonBack(Node* node) const {
  node->scaleToHeight(ballWidth() * 1.7f);
  // Reads the height just set. For a ball width of 30 the node is 51 high with its centre at 19.9,
  // so its lowest 5.6 points lie below the screen.
  place(node, kMiddle, {centerX(), boxOf(node).height * 0.39f});
}

void ITestResPositioner::PositionLevelsCannonFront(Node* node) const {
  PositionLevelsCannonBack(node);
}

void ITestResPositioner::PositionLevelsCannonMiddle(Node* node) const {
  node->scaleToHeight(ballWidth() * 3);
  // Reaches from 0.575 to 3.575 ball widths above the screen's bottom edge.
  place(node, kMiddle, {centerX(), ballWidth() * 2.075f});
}

void ITestResPositioner::PositionLevelsGameBG(Node* node, const Node* ref) const {
  // Twelve ball widths by ten, whatever the number of columns: 360 by 300 for a ball width of 30.
  node->stretchTo(Size(12, 10) * ballWidth());
  place(node, kBottomMiddle, {centerX(), ref->getPositionY()});
}

void ITestResPositioner::PositionLevelsTopVilon(Node* node) const {
  // The smaller of the stored and the present width, so it does not outgrow a screen that has
  // since become narrower.
  node->scaleToWidth(std::min(visibleSize.width, engine::visibleSize().width));
  place(node, kTopMiddle, visibleSize.at(0.5f, 1));
}

void ITestResPositioner::PositionLevelsLeftBeam(Node* node, const Node* ref) const {
  placeBeam(node, ref, ref->getBoundingBox().minX());
}

void ITestResPositioner::PositionLevelsRightBeam(Node* node, const Node* ref) const {
  placeBeam(node, ref, ref->getBoundingBox().maxX());
  // Mirrors the beam. This has to follow `placeBeam`, which sets the scale; the centred anchor
  // keeps the beam in place.
  node->setScaleX(-node->getScaleX());
}

void ITestResPositioner::PositionLevelsBear(Node* node, const Node* ref) const {
  place(node, kMiddle, {centerX() - boxOf(ref).width / 4, boxOf(node).height / 2});
}

void ITestResPositioner::PositionLevelsGirrafe(Node* node) const {
  place(node, kMiddle, {centerX() + boxOf(node).width, boxOf(node).height / 2});
}

void ITestResPositioner::PositionLevelsLifeBaloons(const Baloons& baloons, const Node* right,
                                                   const Node* left) const {
  const float room = right->getPositionX() - left->getPositionX() + boxOf(left).width / 2;
  // Scaled before the loop, which copies this scale to the others although it reaches this node
  // last.
  baloons[0]->scaleToWidth(room / 3);
  Vec2 position{right->getPositionX() + boxOf(right).width / 6, right->getPositionY() / 2};
  // Goes from right to left, so the last node takes the starting position. Steps of 1.1 widths
  // leave a gap of a tenth: nodes 30 wide stand 33 apart.
  for (Node* baloon : {baloons[2], baloons[1], baloons[0]}) {
    baloon->setScale(baloons[0]->getScale());
    baloon->setPosition(position);
    position.x -= 1.1f * boxOf(baloon).width;
  }
}

void ITestResPositioner::PositionLevelsBostsBack(Node* node, const Node* ref) const {
  node->scaleToWidth(1.1f * boxOf(ref).width);
  // The lower edge ends up one ball width below the top of `ref`, so the two overlap.
  place(node, kMiddle, {centerX(), ref->getBoundingBox().maxY() + boxOf(node).height / 2 - ballWidth()});
}

void ITestResPositioner::positionRope(Node* node, const Node* ref, float x) const {
  const float bottom = ref->getBoundingBox().maxY();
  const Size size = node->getContentSize();
  // Takes the smaller of two scales: four times the gap above `ref` in height, or a thirteenth of
  // the screen in width. With a gap of 80, a screen 320 wide and a rope of 20 by 1000, these are
  // 0.32 and 1.23, so 0.32 wins. The top of `ref` must lie below the screen's top, or the scale is
  // not positive.
  node->setScale(
      std::min(4 * (visibleSize.height - bottom) / size.height, visibleSize.width / 13 / size.width));
  place(node, kBottomMiddle, {x, bottom});
}

void ITestResPositioner::PositionLevelsRopes1(Node* node, const Node* ref) const {
  positionRope(node, ref, visibleSize.width / 4);
}

void ITestResPositioner::PositionLevelsRopes2(Node* node, const Node* ref) const {
  positionRope(node, ref, visibleSize.width * 3 / 4);
}

void ITestResPositioner::PositionTopLights(Node* node, const Node* ref) const {
  spanScreen(node, kMiddle, {centerX(), ref->getBoundingBox().maxY()});
}

void ITestResPositioner::PositionLevelsBostsDescTextCell(Node* node, const Node* ref) const {
  node->setScale(ref->getScale());
  // A fixed point in the parent's space; `ref` gives the scale and has no say in the position.
  place(node, kMiddle, {200, 400});
}
