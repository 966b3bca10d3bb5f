// The fireball flies straight, through the bubbles and the walls, and burns what it crosses.

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kFlamesZ = 3;

// Scales of the two flame pictures, for each point of ball width.
constexpr float kFlamesScale = 0.015f;
constexpr Vec2 kTrailScale{0.0135f, 0.03f};

}  // namespace

void ArcadeBubblesMode::lightFireball() {
  const Ball* boostBall = view->GetBoostBall();
  Sprite* flames = fireballIdleFrames.createLooping();
  flames->setTag(kFireballIdleTag);
  flames->setPosition(boostBall->GetPosition());
  addProp(flames, boostBall->GetHolder(), kFlamesZ);
  effects::popIn(flames, ballWidth() * kFlamesScale);
}

void ArcadeBubblesMode::removeFireballFlames() {
  view->GetBoostBall()->GetHolder()->removeChildByTag(kFireballIdleTag);
}

void ArcadeBubblesMode::FireBallFingerUp() {
  if (!isReady() || !hasBudgetLeft() || !isAimedWithinLimit()) return view->SetTargetVisibility(false);
  removeFireballFlames();
  view->BallFired();
  beginBoostTurn();
  playSound(SharedFiles::getInstance()->GetFireBallSound());

  const Ball* boostBall = view->GetBoostBall();
  BubblesAlgorithm::Path path{boardPositionOf(boostBall)};
  const Ball* blackHole = traceFireball(path);

  // The fireball is the last entry of its own match list, so its burning out ends the turn.
  fireballFaller = takeFaller();
  fireballFaller->SetColor(kBoostColor);
  fireballFaller->GetSprite()->setSpriteFrame(boostBall->GetSprite()->getSpriteFrame());
  fireballFaller->GetSprite()->setPosition(boostBall->GetWorldPosition());
  matchList.push_back(fireballFaller);

  Sprite* trail = addFireballTrail();
  fireballFaller->GetSprite()->runAction(
      act::sequence(fireballFlight(path, blackHole), call([this, trail = WeakPtr<Node>(trail)] {
                      OnBallPathAnimationFinished();
                      if (trail) trail->removeFromParent();
                    })));
  // Actions run in the order they start: following after the flight has moved keeps the trail on the ball,
  // where following first would leave it a frame behind.
  trail->runAction(act::follow(fireballFaller->GetSprite()));
  arcadeView->HideCancelBoost();
}

// Fills the match list, and adds a point to `path` for each of its bubbles and one for the end. Returns the
// black hole that stops the fireball, if one does.
const Ball* ArcadeBubblesMode::traceFireball(BubblesAlgorithm::Path& path) {
  BubblesAlgorithm::CreateDeltas(view->GetCannonRotation(), path.front());
  const Ball* blackHole = nullptr;
  Vec2 point;
  do {
    point = BubblesAlgorithm::TakeStep();
    Ball* ball = view->GetBubbleAtIndex(BubblesAlgorithm::CellAhead(point));
    if (!ball || isMatched(ball)) continue;
    if (ball->GetColor() == kBlackHole) blackHole = ball;
    if (!isFlammable(ball)) continue;
    if (ball->GetIsCloud()) condenseCloud(ball);
    if (armorOf(ball) > 0) armorList.push_back(ball);
    matchList.push_back(ball);
    path.push_back(point);
  } while (!blackHole && BubblesAlgorithm::IsOverBoard(point));
  path.push_back(point);
  return blackHole;
}

ActionPtr ArcadeBubblesMode::fireballFlight(const BubblesAlgorithm::Path& path, const Ball* blackHole) {
  std::vector<ActionPtr> steps;
  for (size_t i = 1; i < path.size(); ++i) {
    const float duration = BubblesAlgorithm::FlightTime(path[i - 1], path[i]);
    steps.push_back(act::moveTo(duration, boardNode()->convertToWorldSpace(path[i])));
    if (blackHole && i + 1 == path.size()) steps.push_back(sinkInto(blackHole->GetWorldPosition()));
    steps.push_back(call([this] { RemoveBalls(); }));
  }
  return act::sequence(std::move(steps));
}

Sprite* ArcadeBubblesMode::addFireballTrail() {
  Sprite* trail = fireballTrailFrames.createLooping();
  trail->setPosition(fireballFaller->GetPosition());
  trail->setScale(ballWidth() * kTrailScale.x, ballWidth() * kTrailScale.y);
  trail->setRotation(view->GetCannonRotation());
  addProp(trail, view->GetBubblesUpperNode());
  return trail;
}

void ArcadeBubblesMode::putOutFireball() {
  Ball* fireball = std::exchange(fireballFaller, nullptr);
  if (!fireball) return;
  fireball->GetSprite()->setPositionY(-ballWidth());
  view->ReleaseBallToFall(fireball);
}

}  // namespace puzzle
