// The support check, and what becomes of the bubbles that fail it.

#include <box2d/b2_body.h>

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kMinCombo = 3;
constexpr size_t kFallersPerSparkle = 7;
constexpr float kWinDelay = 0.01f;
constexpr float kWingSecondsPerBallWidth = 0.25f;
constexpr float kAvatarGravityScale = 2;
constexpr int kKeyZ = 2;

}  // namespace

bool BaseBubblesMode::RemoveAdditional() {
  const BallList loose = findLooseBubbles();
  const int count = static_cast<int>(loose.size());
  lastFallCount = count;
  fallTotal += count;
  view->DrawDeathRowSequence(fallTotal);
  if (count >= kMinCombo) {
    playSound(SharedFiles::getInstance()->GetComboSound());
    view->DrawCombo(count);
  }
  dropAll(loose);

  // A budget that has run out is left to the end of the turn: it must not count as a cleared board.
  const bool won = !gameOver && isGoalMet();
  if (won) {
    after(kWinDelay, [this] { CheckGameEnd(true); });
  } else if (count > 0) {
    view->DrawCombo(count);
  }
  return won;
}

BallList BaseBubblesMode::findLooseBubbles() {
  const BallList all = view->GetAllBubbles();
  for (Ball* ball : all) ball->supportMark = false;
  for (const Ball* ball : all) {
    if (ball->GetRow() == 0) RemoveAdditionalCalc(ball->GetCell());
  }

  // A cloud carries its neighbours, and falls when it has none to carry.
  BallList loose;
  const auto isSolid = [](const Ball* ball) { return !ball->IsEmpty() && ball->GetColor() != kCloud; };
  for (Ball* cloud : all) {
    if (!cloud->GetIsCloud()) continue;
    RemoveAdditionalCalc(cloud->GetCell());
    if (std::ranges::none_of(bubblesAround(cloud->GetCell()), isSolid)) loose.push_back(cloud);
  }

  for (Ball* ball : all) {
    if (!ball->IsEmpty() && !ball->supportMark) loose.push_back(ball);
  }
  std::ranges::stable_sort(loose, sort_by_row);
  return loose;
}

void BaseBubblesMode::RemoveAdditionalCalc(Cell cell) {
  Ball* ball = view->GetBubbleAtIndex(cell);
  if (!ball || ball->IsEmpty() || ball->supportMark) return;
  ball->supportMark = true;
  for (Cell next : touchingCells(cell)) RemoveAdditionalCalc(next);
}

void BaseBubblesMode::dropAll(const BallList& loose) {
  BallList stillFalling = loose;
  for (size_t i = 0; i < loose.size(); ++i) {
    Ball* ball = loose[i];
    ball->SetIsHint(false);
    if (ball->GetIsGravity() && ball->GetColor() != kAvatar) {
      // Without a perch it hovers where it is.
      if (const std::optional<Cell> perch = findPerch(ball, stillFalling)) {
        flyToPerch(ball, view->GetBubbleAtIndex(*perch, true), stillFalling.size() == loose.size());
        std::erase(stillFalling, ball);
      }
    } else if (!holdByRope(ball)) {
      drop(ball, (i + 1) % kFallersPerSparkle == 0 || i + 1 == loose.size());
    }
  }
}

// A free cell above `ball`, beside a bubble that stays. The k-th such cell replaces the choice so far with a
// chance of 1 in k - 1.
std::optional<Cell> BaseBubblesMode::findPerch(const Ball* ball, const BallList& stillFalling) const {
  const auto stays = [&](const Ball* other) {
    return !other->IsEmpty() && std::ranges::count(stillFalling, other) == 0;
  };
  std::optional<Cell> perch;
  int found = 0;
  for (int row = 0; row < ball->GetRow(); ++row) {
    for (Cell cell : GetRowBubblesIndices(row, 1)) {
      const Ball* occupant = view->GetBubbleAtIndex(cell);
      if ((occupant && !occupant->IsEmpty()) || (found > 0 && randomBelow(found) != 0)) continue;
      if (std::ranges::none_of(bubblesAround(cell), stays)) continue;
      perch = cell;
      ++found;
    }
  }
  return perch;
}

void BaseBubblesMode::flyToPerch(Ball* ball, Ball* perch, bool startsSound) {
  const Vec2 from = ball->GetPosition();
  const Vec2 to = BoardProtocol::GetBallPosAt(perch->GetRow(), perch->GetColumn());
  perch->copyVisualFrom(ball);
  view->movedBubbles(perch);
  ball->setNone();

  ++activeGravityMoves;
  if (startsSound) {
    Audio::getInstance()->stopEffect(wingSound);
    wingSound = playSound(SharedFiles::getInstance()->GetWingFlySound());
  }
  perch->startActiveGravityAnimation();
  perch->GetSprite()->setPosition(from);
  const float duration = from.distance(to) / ballWidth() * kWingSecondsPerBallWidth;
  perch->GetSprite()->runAction(
      act::sequence(act::moveTo(duration, to), call([this, perch] { foldWings(perch); })));
}

void BaseBubblesMode::foldWings(Ball* ball) {
  Audio::getInstance()->stopEffect(wingSound);
  playSound(SharedFiles::getInstance()->GetWingLandSound());
  ball->stopActiveGravityAnimation();
  ball->SetIsGravity(false);
  --activeGravityMoves;
}

bool BaseBubblesMode::holdByRope(Ball* ball) {
  BallRopeManager* ropes = view->GetRopeManager();
  BallRope* rope = ropes->BallShouldFall(ball);
  if (!rope) return false;
  Ball* faller = takeFaller();
  faller->copyVisualFrom(ball);
  rope->Carry(faller);
  if (rope->IsFullyReleased()) ropes->FreeRope(rope);
  ball->setNone();
  return true;
}

void BaseBubblesMode::drop(Ball* ball, bool sparkle) {
  AddScore(FallScore());
  if (sparkle) runParticlesAt(ball, SharedFiles::getInstance()->GetStarsMagicParticle());
  letFall(ball);
}

void BaseBubblesMode::letFall(Ball* ball) {
  if (view->GetDollsBubbleManager()->isDoll(ball)) {
    view->GetDollsBubbleManager()->BallRemoved(ball);
    AnimateBabyFall(ball);
  }
  view->GetTurnBubbleManager()->BallRemoved(ball);
  Ball* faller = takeFaller();
  AnimateFallingBall(ball, faller);
  view->movedBubbles(faller);
}

Ball* BaseBubblesMode::takeFaller() {
  BallList fallers;
  view->AllocBallsToFall(1, fallers);
  return fallers.front();
}

void BaseBubblesMode::AnimateFallingBall(Ball* ball, Ball* faller) {
  faller->copyVisualFrom(ball);
  faller->SetShield(0);
  faller->GetSprite()->setPosition(ball->GetWorldPosition());
  faller->GetSprite()->setRotation(0);
  ball->setNone();
  if (isAvatarColor(faller->GetColor()) && HandleAvatarFalling(faller)) {
    faller->startFalling();
    faller->GetBody()->SetGravityScale(kAvatarGravityScale);
  } else {
    knockLoose(faller);
  }
}

void BaseBubblesMode::knockLoose(Ball* ball) {
  ball->stopEyeAnimation();
  ball->startFalling();
  const float sideways = randomFraction() - 0.5f;
  const float upwards = randomFraction() + 0.5f;
  ball->GetBody()->ApplyForceToCenter({sideways, upwards}, true);
}

bool BaseBubblesMode::HandleAvatarFalling(Ball* avatar) {
  if (avatar->GetColor() == kGift) view->FoundGift();
  return true;
}

void BaseBubblesMode::AnimateBabyFall(const Ball* ball) {
  Sprite* key = Sprite::create("key.png");
  key->scaleToWidth(ballWidth());
  key->setPosition(ball->GetWorldPosition());
  addProp(key, screen(), kKeyZ);
  key->runAction(act::sequence(act::delay(0.15f), act::rotateBy(0.05f, 30), act::rotateBy(0.1f, -60),
                               act::rotateBy(0.05f, 30),
                               act::ease(Easing::SineOut, act::moveTo(0.45f, view->GetTargetPosition())),
                               act::scaleTo(0.2f, 0), call([this] {
                                 view->updateTargetInner(0);
                                 playSound(SharedFiles::getInstance()->GetMineApearSound());
                               }),
                               act::removeSelf()));
}

}  // namespace puzzle
