// The animations that a bubble plays on itself. Their call-backs hold sprites and never the bubble, which may
// be gone before they run.
#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kScoreZOrder = 2;
constexpr int kRingZOrder = 15;
// Out of a full opacity of 255.
constexpr std::uint8_t kAllButInvisible = 1;

Color shadowOf(Color tint) {
  // Keeps 35 per cent of each channel, rounded down: 255 becomes 89.
  const auto darken = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.35f); };
  return {darken(tint.r), darken(tint.g), darken(tint.b)};
}

/// The top keeps a wider margin, because the label is about to rise.
Vec2 keepInWindow(Vec2 center, Size label) {
  // With a window 480 high and a label 20 high, the centre stays between 10 and 460, which leaves
  // 10 free above the label.
  const Size window = visibleSize();
  return {std::min(std::max(center.x, label.width / 2), window.width - label.width / 2),
          std::min(std::max(center.y, label.height / 2), window.height - label.height)};
}

void floatAway(Node* screen, TextLabel* label, Color tint, Vec2 start) {
  label->setColor(tint);
  label->setPosition(start);
  screen->addChild(label, kScoreZOrder);
  // The label lasts one second and then removes itself, so the caller need not keep it.
  label->runAction(act::sequence(act::moveBy(0.6f, {0, 15}), act::fadeOut(0.4f), act::removeSelf()));
}

ActionPtr blinkForever(float pause) {
  auto blink = act::animateNamed(
      {"laser_eye_b1.png", "laser_eye_b2.png", "laser_eye_b3.png", "laser_eye_b4.png", "laser_eye_b3.png",
       "laser_eye_b2.png", "laser_eye_b3.png", "laser_eye_b4.png", "laser_eye_b1.png"},
      0.05f);
  // One round takes 0.85 seconds plus the pause: nine frames of 0.05 and the three short delays.
  // The lid is shown only around the blink.
  return act::forever(act::sequence(act::delay(0.3f), act::show(), act::delay(0.05f), std::move(blink),
                                    act::delay(0.05f), act::hide(), act::delay(pause)));
}

/// A ring spreads by one bubble a second, out to the turret's reach.
ActionPtr rippleForever(float radius, float startScale) {
  // A radius of 3 scales the ring by 7 in 3 seconds: three bubbles on either side and the turret's
  // own width. It shrinks back while faded out, so the jump is not seen.
  return act::forever(act::sequence(act::scaleBy(radius, 2 * radius + 1), act::fadeOut(0.2f),
                                    act::delay(0.6f), act::scaleTo(0.01f, startScale), act::fadeIn(0.2f)));
}

}  // namespace

void Ball::runScoreAnimation(int score, int textColor) {
  Node* screen = GetHolder() ? GetHolder()->getParent() : nullptr;
  // A bubble that is not in a holder on a screen has nowhere to show a score.
  if (!screen) return;

  const float size = sprite->getScale() * sprite->getContentSize().height * 0.6f;
  const auto createLabel = [&] {
    return TextLabel::create(std::to_string(score), SharedFiles::getInstance()->GetBubbleScoreFont(), size);
  };
  TextLabel* label = createLabel();
  // A world position, used unchanged as a position in `screen`, so the two coordinate systems have
  // to agree.
  const Vec2 above = GetWorldPosition() + Vec2(0, sprite->getBoundingBox().size.height / 3);
  const Vec2 start = keepInWindow(above, label->getBoundingBox().size);
  const Color tint = GetColor(textColor);
  // The shadow is added before the label so that it lies beneath it. At a size of 25 it sits 2 to
  // the right and 2 down.
  floatAway(screen, createLabel(), shadowOf(tint), start + Vec2(size, -size) * 0.08f);
  floatAway(screen, label, tint, start);
}

void Ball::runScaleAnimation(float factor, float duration) {
  sprite->setScale(factor * baseScale);
  // Aims at the resting scale and not at the current one, so interrupted or repeated runs do not
  // add up.
  sprite->runAction(act::scaleTo(duration, baseScale));
}

void Ball::runRecoilAnimation(Vec2 origin) {
  const Vec2 away = GetPosition() - origin;
  // A zero vector has no direction to normalise, so a bubble right at the origin moves to the
  // right.
  const Vec2 direction = away == Vec2{} ? Vec2{1, 0} : away.normalized();
  // A ninth of the width: a bubble 45 wide moves by 5. The second move takes back the same offset.
  const Vec2 offset = direction * (sprite->getBoundingBox().size.width / 9);
  sprite->runAction(act::sequence(act::moveBy(0.2f, offset), act::moveBy(0.2f, -offset)));
}

void Ball::ActiveShootEyeAnimation() {
  // Holds plain pointers to the sprite and its eye. The action runs on a child of that sprite, and
  // the eye lives as long as the sprite does.
  const auto setOpacityBeneath = [ball = sprite.get(),
                                  eye = overlays[kLaserEyeOverlay]](std::uint8_t opacity) {
    return act::call([=] {
      ball->setOpacity(opacity);
      eye->setOpacity(opacity);
    });
  };
  sprite->setVisible(true);
  // The open eye grows and wiggles for 0.3 seconds while the pictures beneath are almost
  // transparent. They get full opacity back just before it is removed.
  addCentered(sprite, "laser_eye_open.png")
      ->runAction(act::sequence(
          act::spawn(act::fadeIn(0.1f), setOpacityBeneath(kAllButInvisible), act::scaleBy(0.1f, 1.1f)),
          act::rotateBy(0.1f, 10), act::rotateBy(0.1f, -20), setOpacityBeneath(255), act::removeSelf()));
}

void Ball::startEyeAnimation() {
  // A random step of 1.8 seconds, from 1.8 to 7.2, so that turrets do not all blink together.
  const auto pause = static_cast<float>(randomBelow(4) + 1) * 1.8f;
  Sprite* lid = addCentered(overlays[kLaserEyeOverlay], "laser_eye_b1.png");
  lid->setVisible(false);
  lid->runAction(blinkForever(pause));
  // The rings are children of the board's node, so without a board only the eye moves.
  if (board && board->GetBubblesNode()) startLaserRings();
}

void Ball::startLaserRings() {
  const auto radius = static_cast<float>(turretRadius);
  float delay = 0;
  for (RefPtr<Sprite>& ring : laserRings) {
    ring = Sprite::createWithSpriteFrameName("laser_ring.png");
    ring->setPosition(GetPosition());
    // Has to come before getScale below, which gives the loop the size to return to.
    ring->scaleToWidth(sprite->getBoundingBox().size.width);
    ring->setColor(GetColor(color));
    board->GetBubblesNode()->addChild(ring, kRingZOrder);
    ring->runAction(act::sequence(act::delay(delay), rippleForever(radius, ring->getScale())));
    // Staggers the rings by about a third of the spreading time: radius 3 starts them at 0, 0.99
    // and 1.98 seconds.
    delay += radius * 0.33f;
  }
}

// The rings hang on the board's node and not on the sprite, so they are stopped through the kept
// references. The endless loop must end before the fade, or its own fade-in would bring a ring
// back.
void Ball::stopEyeAnimation() {
  for (Sprite* ring : laserRings) {
    if (!ring) continue;
    ring->stopAllActions();
    ring->runAction(act::fadeOut(0.2f));
  }
}

void Ball::startActiveGravityAnimation() {
  Sprite* openWings = addCentered(sprite, "snitch_wings_open.png");
  showOverlays({kSnitchClosedOverlay}, false);
  // Either 0.05 or 0.055 seconds, so that neighbours do not flap in step.
  const float frameSeconds = 0.05f * (0.9f + 0.1f * static_cast<float>(randomBelow(2) + 1));
  // Keeps its own reference to the open wings until they are swapped for the flapping ones, and
  // gets the snitch as an argument, so it never needs the bubble.
  const auto startFlapping = [openWings = RefPtr(openWings), frameSeconds](Node* snitch) {
    openWings->removeFromParent();
    addCentered(snitch, "snitch_wings_f1.png")
        ->runAction(act::forever(act::animateNamed(
            {"snitch_wings_f1.png", "snitch_wings_f2.png", "snitch_wings_f3.png"}, frameSeconds)));
  };
  overlays[kSnitchOverlay]->runAction(act::sequence(act::delay(0.1f), act::callWithNode(startFlapping)));
}

void Ball::stopActiveGravityAnimation() {
  // A temporary picture makes two turns in half a second while it shrinks to a tenth, then removes
  // itself.
  addCentered(sprite, "snitch_close.png")
      ->runAction(
          act::sequence(act::spawn(act::rotateBy(0.5f, 720), act::scaleBy(0.5f, 0.1f)), act::removeSelf()));
}

}  // namespace puzzle
