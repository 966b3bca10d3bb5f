// The bubbles in and beside the cannon.
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr float kNextBallSize = 0.6f;

/// Drops a bubble out of the bottom of the screen, and brings it back shown or hidden.
ActionPtr dipAndReturn(Vec2 home, float depth, bool visible) {
  // The show or hide comes at the low point, so the change happens out of sight when `depth`
  // reaches below the screen. The trip takes 0.5 seconds: 0.2 down, 0.1 waiting and 0.2 back.
  return act::sequence(act::moveTo(0.2f, home - Vec2(0, depth)), act::delay(0.1f),
                       visible ? act::show() : act::hide(), act::moveTo(0.2f, home));
}

}  // namespace

void LevelLayer::createShooter() {
  const Size body = bodySprite->getBoundingBox().size;
  myBallHome = cannonPosition;
  nextBallHome = {visibleSize().width / 2 - 0.1f * body.width, 0.52f * body.height};
  // Reads both homes, so they must be set first.
  resetShooter();

  Sprite* hole = Sprite::create("nextball_hole.png");
  // The hole comes out at 1.7 * 0.6 = 1.02 times the width of a full-sized bubble.
  hole->scaleToWidth(1.7f * kNextBallSize * ballWidth());
  hole->setPosition(nextBallHome);
  addChild(hole, kShooterZ - 1, kNextBallHoleTag);
}

/// New bubbles, because the old ones may be anywhere in an animation, with call-backs still waiting on them.
void LevelLayer::resetShooter() {
  removeChild(shooterNode);
  shooterNode = BubblesNode::create();
  addChild(shooterNode, kShooterZ);
  myBall = makeRef<Ball>(physics.get(), myBallHome, ballWidth(), kEmpty);
  nextBall = makeRef<Ball>(physics.get(), nextBallHome, kNextBallSize * ballWidth(), kEmpty);
  boostBall = makeRef<Ball>(physics.get(), myBallHome, ballWidth(), kBoostColor);
  afterNextBall.reset();
  for (Ball* ball : {nextBall, myBall, boostBall}) shooterNode->addBubble(ball);

  cannon->stopAllActions();
  cannonImage = kRegularCannon;
}

void LevelLayer::dealShooterColors() {
  // The loaded bubble draws first, so a `GetNewColor` that hands out a fixed queue gives it the
  // front colour and the next bubble the second.
  for (Ball* ball : {myBall, nextBall}) {
    ball->SetColor(GetNewColor());
    ball->updateSprite();
  }
  for (Sprite* dot : aimDots) dot->setColor(Ball::GetColor(myBall));
}

BallList LevelLayer::waitingBalls() const {
  BallList balls{nextBall};
  if (afterNextBall && SharedMembers::getInstance()->superSwapPicked) balls.push_back(afterNextBall);
  return balls;
}

void LevelLayer::SwitchCannon(const std::string& image, std::function<void()> done) {
  const SharedFiles& files = *SharedFiles::getInstance();
  for (const char* effect : {files.GetCannonChangeParticle(), files.GetStarsMagicParticle()}) {
    RunParticles(effect, cannonPosition, /*inBoardSpace=*/false, kBoardZ);
  }
  // A dip cut short here may leave a bubble off its place. The new one ends in a move to the
  // absolute home position, so it still lands there.
  for (Ball* ball : {nextBall, myBall, boostBall}) ball->GetSprite()->stopAllActions();
  myBall->GetSprite()->setScale(myBall->GetBaseScale());  // It may have been growing.
  // Takes a bubble from the cannon's position to one cannon height below the bottom edge. With the
  // cannon at y = 100 and 80 high, the depth is 180 and the bubble turns round at y = -80.
  const float depth = cannonPosition.y + cannon->getBoundingBox().size.height;
  if (image == kRegularCannon) {
    bringBackQueue();
    // `done` runs only here, once the regular bubble is back in place. A switch to another cannon
    // never calls it.
    myBall->GetSprite()->runAction(
        act::sequence(dipAndReturn(myBallHome, depth, true), done ? act::call(std::move(done)) : nullptr));
    boostBall->GetSprite()->runAction(dipAndReturn(myBallHome, depth, false));
  } else {
    // The waiting bubbles shrink where they are, and `bringBackQueue` grows them again.
    for (Ball* ball : waitingBalls()) ball->GetSprite()->runAction(act::scaleTo(0.15f, 0.01f));
    myBall->GetSprite()->runAction(dipAndReturn(myBallHome, depth, false));
  }
  // Changes at once, while the bubbles are still moving.
  cannonImage = image;
}

void LevelLayer::bringBackQueue() {
  replaceExtinctColor(myBall);
  for (Ball* ball : waitingBalls()) {
    replaceExtinctColor(ball);
    // Growth starts after 0.4 seconds, while the loaded bubble is on its way up from its dip.
    const auto grow = [ball] { ball->runScaleAnimation(0, 0.1f); };
    ball->GetSprite()->runAction(act::sequence(act::delay(0.4f), act::call(grow)));
  }
}

}  // namespace puzzle
