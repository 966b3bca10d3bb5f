// How a bubble's state is drawn.
#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace puzzle {
namespace {

// Fills the places in the tables below that have no picture of their own, since each entry must
// name a frame.
constexpr char kNoPicture[] = "none.png";
// Lets `setPulsing` stop the pulse alone and leave other actions on the same sprite running.
constexpr int kBombPulseTag = 1024;

struct ColorLook {
  /// By `Ball::FrameVariant`.
  std::array<const char*, 3> frames;
  Color tint;
};

// Repeats one frame for all variants, so that asking for the half or colour-blind picture of such
// a colour still yields a valid name.
constexpr ColorLook withoutVariants(const char* frame, Color tint) {
  return {{frame, frame, frame}, tint};
}

constexpr Color kPale{220, 220, 220};
constexpr Color kSilver{198, 198, 198};

/// By colour number. Light blue's tint is the orange of its emblem, which tells it from dark blue.
constexpr std::array kColorLooks{
    withoutVariants(kNoPicture, kPale),
    ColorLook{{"darkblue.png", "darkblue_half.png", "darkblue_cb.png"}, {39, 39, 173}},
    ColorLook{{"pink.png", "pink_half.png", "pink_cb.png"}, {185, 43, 210}},
    ColorLook{{"lightblue.png", "lightblue_half.png", "lightblue_cb.png"}, {255, 162, 0}},
    ColorLook{{"yellow.png", "yellow_half.png", "yellow_cb.png"}, {219, 203, 38}},
    ColorLook{{"green.png", "green_half.png", "green_cb.png"}, {12, 193, 6}},
    ColorLook{{"red.png", "red_half.png", "red_cb.png"}, {218, 6, 6}},
    withoutVariants("dark.png", {170, 168, 138}),
    withoutVariants("multicolor.png", kSilver),
    withoutVariants("diamond.png", kSilver),
    withoutVariants("transparent.png", kSilver),
    withoutVariants("transparent.png", kSilver),
    withoutVariants(kNoPicture, kPale),  // The black hole is an overlay.
    withoutVariants("cloud.png", kPale),
};
// The colour number is the index, so the rows must keep the order of `BallColor`. The check
// catches a missing row, but not two that have changed places.
static_assert(kColorLooks.size() == kCloud + 1);

/// By `Ball::Overlay`.
constexpr std::array kOverlayFrames{
    kNoPicture,       kNoPicture,       "laser_eye.png",       "snitch.png",           "snitch_close.png",
    "ice_spread.png", "slime.png",      "fire_overlay.png",    "seismic_glow.png",     "seismic.png",
    "seismic_f2.png", "seismic_f3.png", "color_bomb.png",      "color_bomb_color.png", kNoPicture,
    "black_hole.png", "warp.png",       "paint_ball_glow.png", "paint_ball.png",
};
// Here too the position is the meaning: a new overlay needs its frame at the same place as in the
// enum.
static_assert(kOverlayFrames.size() == Ball::kOverlayCount);

// Numbers from 0 to 13 pick their own row. Any other, such as `kBoostColor` (-1), gets the row of
// `kEmpty`, so the lookup never leaves the table.
const ColorLook& lookOf(int color) {
  return kColorLooks[color >= 0 && color < std::ssize(kColorLooks) ? color : kEmpty];
}

}  // namespace

SpriteFrame* Ball::GetAnimationAtlas(int color, FrameVariant variant) {
  return SpriteFrameCache::getInstance()->getSpriteFrameByName(lookOf(color).frames[variant]);
}

Color Ball::GetColor(int color) {
  return lookOf(color).tint;
}

// The centre is taken from the parent's size at this moment, and the child is not moved if that
// size changes later. The parent keeps the child; callers only borrow the pointer.
Sprite* Ball::addCentered(Node* parent, const char* frameName) {
  Sprite* child = Sprite::createWithSpriteFrameName(frameName);
  child->setPosition(parent->getContentSize().center());
  parent->addChild(child);
  return child;
}

void Ball::createOverlays() {
  // Hidden, not transparent, until they are needed: a hidden node costs a frame next to nothing.
  for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
    overlays[overlay] = addCentered(sprite, kOverlayFrames[overlay]);
    // The half overlay can stay visible because `updateSprite` always gives it a frame, which is
    // `kNoPicture` while `secondaryColor` is `kEmpty`.
    overlays[overlay]->setVisible(overlay == kHalfOverlay);
  }
  // As a child of the ice overlay, the ribbon shows and hides with it and needs no switch of its
  // own.
  ribbon = addCentered(overlays[kIceOverlay], "ribbon.png");
}

void Ball::showOverlays(std::initializer_list<Overlay> which, bool visible) {
  for (const Overlay overlay : which) overlays[overlay]->setVisible(visible);
}

// Derives the picture afresh from the bubble's fields and switches the overlays it handles off as
// well as on. It can therefore be repeated at will, and must run after a change of colour or kind
// for the change to be seen.
void Ball::updateSprite() {
  sprite->setSpriteFrame(GetAnimationAtlas(color));
  overlays[kHalfOverlay]->setSpriteFrame(GetAnimationAtlas(secondaryColor, kHalfFrame));
  showOverlays({kSlimeOverlay}, isSlime);
  showOverlays({kPaintBallOverlay, kPaintBallGlowOverlay}, isColorRandomizer);
  showOverlays({kSeismicOverlay, kSeismicGlowOverlay}, isMiniBomb);
  showOverlays({kFireOverlay}, isCandy);
  showOverlays({kColorBombOverlay, kColorBombColorOverlay}, isColoringBomb);
  showOverlays({kLaserEyeOverlay}, turretRadius != 0);
  showOverlays({kSnitchOverlay, kSnitchClosedOverlay}, isGravity);
  // A ring may be null. Those that exist take the tint of the main colour, not of the second one.
  for (Sprite* ring : laserRings) {
    if (ring) ring->setColor(GetColor(color));
  }
  updateColorBlindOverlay();
  updateIceSwampPlanetSprite();
}

void Ball::updateIceSwampPlanetSprite() {
  showOverlays({kSnowOverlay}, isSnow);
  showOverlays({kBlackHoleOverlay}, color == kBlackHole);
}

// The tint comes from the colour to be painted, not from the bomb's own: 1 gives the dark blue
// (39, 39, 173). Other bubbles ignore the call.
void Ball::updateColorBombSprite(int paintColor) {
  if (isColoringBomb) overlays[kColorBombColorOverlay]->setColor(GetColor(paintColor));
}

void Ball::SetColorBlind(bool on) {
  colorBlind = on;
  updateColorBlindOverlay();
}

void Ball::updateColorBlindOverlay() {
  // The mark would cover the second half of a two-coloured bubble, whose own emblems must do.
  const bool shown = colorBlind && isNormalColor(color) && secondaryColor == kEmpty;
  showOverlays({kColorBlindOverlay}, shown);
  // The frame is set only when the mark shows. A hidden mark may keep an old frame, because the
  // next showing sets it again.
  if (shown) overlays[kColorBlindOverlay]->setSpriteFrame(GetAnimationAtlas(color, kColorBlindFrame));
}

/// For a source whose picture does not follow from its colour, such as the boost bubble.
void Ball::copyFramesFrom(const Ball& source) {
  // Copies what `source` shows right now, so that bubble must be up to date. A later
  // `updateSprite` on this bubble overwrites both frames with those of its own colours.
  sprite->setSpriteFrame(source.sprite->getSpriteFrame());
  overlays[kHalfOverlay]->setSpriteFrame(source.overlays[kHalfOverlay]->getSpriteFrame());
  updateColorBlindOverlay();
}

// Clears both sprites that can carry the pulse before choosing one, as `isCandy` may have changed
// since the last call. A repeated call thus restarts the pulse instead of stacking a second one,
// and white removes a tint left halfway.
void Ball::setPulsing(bool on) {
  Sprite* const blackHole = overlays[kBlackHoleOverlay];
  for (Sprite* each : {static_cast<Sprite*>(sprite), blackHole}) {
    each->stopActionByTag(kBombPulseTag);
    each->setColor(kWhite);
  }
  if (!on) return;
  // One beat lasts two seconds: one to darken to 190 and one to return to white.
  auto pulse = act::forever(act::sequence(act::tintTo(1, {190, 190, 190}), act::tintTo(1, kWhite)));
  (isCandy ? blackHole : sprite.get())->runAction(std::move(pulse), kBombPulseTag);
}

/// The picture fades in and out over its steady glow.
void Ball::setGlowing(Overlay picture, Overlay glow, bool on) {
  showOverlays({picture, glow}, on);
  // Stopping first keeps repeated calls from stacking fades. A fade may be cut off halfway, so
  // switching off also restores the full opacity.
  overlays[picture]->stopAllActions();
  overlays[picture]->setOpacity(on ? 0 : 255);
  if (on) overlays[picture]->runAction(act::forever(act::sequence(act::fadeOut(0.9f), act::fadeIn(0.9f))));
}

void Ball::addDecoration(Sprite* decoration, float widthFactor, int zOrder) {
  // The width is measured in the sprite's own unscaled space, because a child is scaled along with
  // its parent. A factor of 1 makes the decoration as wide as the bubble's picture.
  decoration->scaleToWidth(sprite->getContentSize().width * widthFactor);
  decoration->setPosition(sprite->getContentSize().center());
  sprite->addChild(decoration, zOrder);
}

void Ball::removeDecorations(bool (*shouldGo)(const Node*)) {
  // Walks over a copy of the list, since `removeFromParent` changes the original. The copied
  // references also keep each child alive until its turn is over.
  for (const RefPtr<Node>& child : std::vector(sprite->getChildren())) {
    // Overlays are children of the same sprite, but they are made once and reused through
    // `overlays`, so they must never be removed here.
    const bool isOverlay = std::ranges::find(overlays, child.get()) != overlays.end();
    if (!isOverlay && shouldGo(child)) child->removeFromParent();
  }
}

// Strips what was added to the sprite and undoes its transforms. Which overlays are visible is
// left alone; `updateSprite` settles that.
void Ball::restoreSprite() {
  removeDecorations([](const Node*) { return true; });
  // `removeDecorations` sees only direct children of the sprite, so what hangs on these two
  // overlays has to be removed separately.
  overlays[kLaserEyeOverlay]->removeAllChildren();
  overlays[kSnitchOverlay]->removeAllChildren();
  sprite->setScale(baseScale);
  sprite->setRotation(0);
  sprite->setOpacity(255);
}

}  // namespace puzzle
