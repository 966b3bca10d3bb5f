/*
 * Builds the short-lived sprites, particles and action sequences that are shown while the rules
 * run. Effects laid over a bubble are added to the node that holds it, at the bubble's position,
 * and end by removing themselves. Flipbook plays numbered frames and keeps those it has looked up
 * for its next sprite. The laser is a single timed sequence that changes the beam's anchor between
 * its stages.
 */
#include "Classes/gameplay/rules/BubbleEffects.h"

#include "Classes/effects/ShatteredSprite.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/WeakPtr.h"
#include "engine/particles/StockParticles.h"
#include "engine/render/SpriteActions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace puzzle::effects {
namespace {

// Puts `effect` on the bubble, in the node that holds it, so that it stays when the bubble goes.
void addOver(const Ball* ball, Node* effect) {
  effect->setPosition(ball->GetPosition());
  ball->GetHolder()->addChild(effect);
}

void shatter(const Ball* ball, Ball::Overlay overlay, int across, int down, float scale) {
  Node* pieces =
      ShatteredSprite::shatterWithSprite(ball->GetOverlay(overlay), across, down, 2.0f, 0.05f, false);
  pieces->setScale(scale);
  addOver(ball, pieces);
  pieces->runAction(act::sequence(act::delay(0.3f), act::fadeOut(0.1f), act::removeSelf()));
}

// Moves a node's anchor to `anchor`, and that point to `position`.
ActionPtr holdBy(Vec2 anchor, Vec2 position) {
  // Changing the anchor alone would shift the picture, so the position is set in the same step. It
  // is an action so that it can run between two stages of a sequence.
  return act::callWithNode([anchor, position](Node* node) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
  });
}

}  // namespace

Sprite* Flipbook::createSprite() {
  // Resumes after the frames already stored: with `first` at 0 and 8 frames held, the search
  // starts at number 8. A gap in the numbering ends the animation there, even if later frames
  // exist.
  for (int number = first + static_cast<int>(frames.size()); number <= last; ++number) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(number));
    if (!frame) break;
    frames.emplace_back(frame);
  }
  return Sprite::createWithSpriteFrameName(frameName(first));
}

std::string Flipbook::frameName(int number) const {
  return format("%s%02d.png", prefix, number);
}

Sprite* Flipbook::playOnce(Node* parent, Vec2 position, float scale) {
  Sprite* sprite = createSprite();
  sprite->setPosition(position);
  sprite->setScale(scale);
  parent->addChild(sprite);
  sprite->runAction(act::sequence(act::animate(frames, secondsPerFrame), act::removeSelf()));
  return sprite;
}

Sprite* Flipbook::createLooping() {
  Sprite* sprite = createSprite();
  sprite->runAction(act::forever(act::animate(frames, secondsPerFrame)));
  return sprite;
}

void popIn(Node* node, float scale) {
  // Shrunk before it is shown, so that it does not flash at its old size. A scale of 2 runs from
  // 0.2 up to 2.3 and settles at 2.
  node->setScale(scale * 0.1f);
  node->setVisible(true);
  node->runAction(act::sequence(act::scaleTo(0.2f, scale * 1.15f), act::scaleTo(0.05f, scale)));
}

void spinRibbon(const Ball* ball) {
  Sprite* ribbon = Sprite::createWithSpriteFrameName("ribbon.png");
  ribbon->setScale(ball->GetBaseScale());
  addOver(ball, ribbon);
  ribbon->runAction(
      act::sequence(act::spawn(act::easeIn(2, act::rotateBy(1, 1800)), act::fadeOut(1)), act::removeSelf()));
}

void shatterIce(const Ball* ball) {
  shatter(ball, Ball::kIceOverlay, 2, 2, ball->GetBaseScale() * 1.3f);
}

void shatterSnow(const Ball* ball) {
  shatter(ball, Ball::kSnowOverlay, 5, 4, ball->GetBaseScale());
}

void burst(const Ball* bomb, Color tint) {
  ParticleSystem* particles = stockParticles::galaxy();
  ParticleDesign& design = particles->design();
  design.startColor.mean = design.endColor.mean = {tint.r / 255.f, tint.g / 255.f, tint.b / 255.f, 1};
  design.duration = 0.3f;
  design.life = {0.3f, 0.05f};
  // Fits the flash to the board: a ball width of 60 gives a scale of 2.
  particles->setScale(ballWidth() / 30);
  particles->setAutoRemoveOnFinish(true);
  addOver(bomb, particles);
}

void fireLaser(Ball* turret, Node* parent, Vec2 target, float length, float flightTime) {
  const Vec2 origin = turret->GetPosition();
  const float growth = static_cast<float>(turret->GetTurretRadius());
  const Vec2 toMiddle = (target - origin).normalized() * (length * growth / 2);
  const float beat = 0.3f * flightTime;

  Sprite* beam = Sprite::create("eye_laser.png");
  beam->setVisible(false);
  beam->scaleToWidth(length);
  beam->setRotation(-toDegrees((target - origin).angle()));
  parent->addChild(beam);

  // The turret may be gone before the delay ends, so it is held weakly. Its position and radius
  // have been read beforehand.
  const auto open = [turret = WeakPtr(turret)] {
    if (turret) turret->ActiveShootEyeAnimation();
    playSound(SharedFiles::getInstance()->GetTurretFireSound());
  };
  const auto strike = [] { playSound(SharedFiles::getInstance()->GetTurretHitSound()); };
  // For a flight of 1 second the beam opens at 0.85, has its full length at 1.15, touches the
  // target at 1.45 and is gone at 1.75. The anchor marks the point that stays put: the turret's
  // end while it grows, the target's end while it shrinks. A length of 30 and a radius of 3 make a
  // beam of 90, whose middle stops 45 short of the target.
  beam->runAction(act::sequence(
      act::delay(0.85f * flightTime), act::call(open), act::show(),                   //
      holdBy({0, 0.5f}, origin), act::scaleBy(beat, growth),                          //
      holdBy({0.5f, 0.5f}, origin + toMiddle), act::moveTo(beat, target - toMiddle),  //
      holdBy({1, 0.5f}, target), act::call(strike), act::scaleBy(beat, 0.01f, 1), act::removeSelf()));
}

}  // namespace puzzle::effects
