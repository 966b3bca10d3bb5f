// Aiming, firing, the flight and the landing.

#include <algorithm>
#include <cmath>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/MotionStreak.h"

using namespace engine;

namespace puzzle {
namespace {

// Degrees to either side of straight up. It stays short of 90, where a shot would fly level
// between the walls and come no nearer to the ceiling.
constexpr float kMaxCannonTurn = 87;
constexpr float kSwallowTime = 0.2f;
// A shot that sticks is squashed by the impact, and recovers.
constexpr float kSquashScale = 0.7f;
constexpr float kSquashTime = 0.15f;

// Makes one straight move per leg, starting with the second point because launch has already put
// the sprite at the first. A leg is timed by its own length, so the speed stays the same across
// bounces.
ActionPtr flightAlong(const BubblesAlgorithm::Path& path) {
  std::vector<ActionPtr> moves;
  for (size_t i = 1; i < path.size(); ++i) {
    moves.push_back(act::moveTo(BubblesAlgorithm::FlightTime(path[i - 1], path[i]), path[i]));
  }
  return act::sequence(std::move(moves));
}

// Empties the bubble of a shot that never arrives, and returns its sprite to the cell.
void vanish(Ball* landed) {
  landed->setNone();
  // The sprite may have stopped elsewhere or shrunk to nothing in a black hole, so position and
  // scale are both restored for the next use of this cell.
  landed->GetSprite()->setPosition(SharedMembers::getInstance()->landingPoint);
  landed->GetSprite()->setScale(landed->GetBaseScale());
}

}  // namespace

void BaseBubblesMode::OnFingerDown() {
  aim();
}

void BaseBubblesMode::OnFingerMove() {
  // Before the aim, with which the view hides the aid again when the cannon is turned too far to fire.
  if (!GetIfTouched()) view->SetTargetVisibility(true);
  aim();
}

void BaseBubblesMode::OnFingerUp(Ball* shooter) {
  OnFingerUpInner(shooter, {});
}

Vec2 BaseBubblesMode::touchPoint() {
  return {SharedMembers::getInstance()->touchX, SharedMembers::getInstance()->touchY};
}

void BaseBubblesMode::aim() {
  if (Sprite* sight = view->GetTarget()) sight->setPosition(touchPoint());
  SetCannonRotationPrivate(touchPoint());
}

void BaseBubblesMode::SetCannonRotationPrivate(Vec2 aimPoint) {
  const Vec2 offset = aimPoint - view->GetCannonPosition();
  // atan2 gets x before y, so the angle is measured from straight up and grows to the right: an
  // offset of (100, 100) gives 45 degrees, while (10, -10), below the cannon, gives 135, which is
  // clamped to 87.
  const float fromVertical = toDegrees(std::atan2(offset.x, offset.y));
  view->SetCannonRotation(std::clamp(fromVertical, -kMaxCannonTurn, kMaxCannonTurn));
}

bool BaseBubblesMode::isBusy(const Ball* shooter) const {
  return view->GetCannon()->hasRunningActions() || shooter->GetSprite()->hasRunningActions();
}

bool BaseBubblesMode::CanFire(const Ball* shooter) const {
  return isReady() && hasBudgetLeft() && !isBusy(shooter);
}

bool BaseBubblesMode::isAimedWithinLimit() const {
  return std::abs(view->GetCannonRotation()) < kFiringLimit;
}

bool BaseBubblesMode::refuseShot() {
  view->SetTargetVisibility(false);
  return false;
}

// Settles the shot up front: the path is traced and the outcome worked out before the sprite
// moves. Flight, arrival and the caller's callback then run as one sequence on the sprite of the
// landing cell. Returns false, with the aiming aid hidden, when the shot is refused.
bool BaseBubblesMode::OnFingerUpInner(Ball* shooter, ShotOptions options) {
  if (!CanFire(shooter) || !isAimedWithinLimit()) return refuseShot();
  view->BallFired();

  const SharedMembers* shot = SharedMembers::getInstance();
  const Vec2 start = boardNode()->convertToNodeSpace(options.from.value_or(shooter->GetPosition()));
  // TracePath leaves the landing cell, landing point and turret flag in SharedMembers, so it must
  // run before `shot` is read below. Without a mode it asks no turret, so a shot that is not
  // ordinary cannot be captured.
  BubblesAlgorithm::Path path =
      BubblesAlgorithm::TracePath(view, options.ordinary ? this : nullptr, view->GetCannonRotation(), start);
  // The traced path ends where the shot stopped, so one more short leg draws it into the proper
  // place of its cell.
  path.push_back(shot->landingPoint);
  Ball* landed = view->GetBubbleAtIndex(shot->landingCell, true);
  if (!landed->IsEmpty()) return refuseShot();

  beginTurn();
  // The landing cell was empty until now, and resolveShot matches by its colour, so the launch has
  // to come first.
  launch(shooter, landed, start);
  ActionPtr arrival = shot->turretCaptured ? shootDown(landed, path) : resolveShot(landed);
  ActionPtr afterLanding = options.onLanded ? call(std::bind(options.onLanded, landed)) : nullptr;
  landed->GetSprite()->runAction(
      act::sequence(flightAlong(path), std::move(arrival), std::move(afterLanding)));
  if (options.ordinary) {
    // The reset stops the streak's actions, so it must precede the follow action, which it would
    // otherwise cancel.
    ResetMotionStreak();
    view->GetMotionStreak()->runAction(act::follow(landed->GetSprite()));
  }
  return true;
}

// What flies is the bubble of the landing cell, dressed as the shooter.
void BaseBubblesMode::launch(const Ball* shooter, Ball* landed, Vec2 start) {
  logDebug("Shot fired at row %d, column %d", landed->GetCell().row, landed->GetCell().col);
  playSound(SharedFiles::getInstance()->GetShootingSound());
  shooter->GetSprite()->setVisible(false);
  shooter->GetSprite()->stopAllActions();
  landed->copyVisualFrom(shooter);
  view->movedBubbles(landed);
  landed->GetSprite()->setPosition(start);
  SharedMembers::getInstance()->lastShotColour = landed->GetColor();
}

// Settles what the shot will do, before it has flown. Returns what happens at the end of the flight.
ActionPtr BaseBubblesMode::resolveShot(Ball* landed) {
  // The shield is tested first, so a black hole behind a shield swallows nothing. Shielded
  // neighbours wait in shieldList until the shot arrives. If several black holes touch the cell,
  // the last one in the list takes the shot.
  const Ball* blackHole = nullptr;
  for (Ball* neighbor : bubblesAround(landed->GetCell())) {
    if (neighbor->GetShield() > 0) {
      shieldList.push_back(neighbor);
    } else if (neighbor->GetColor() == kBlackHole) {
      blackHole = neighbor;
    }
  }
  if (!blackHole) RemoveCalc(landed->GetCell(), landed->GetColor(), false);
  return act::sequence(blackHole ? swallowShot(landed, blackHole) : nullptr,
                       call([this] { OnBallPathAnimationFinished(); }));
}

ActionPtr BaseBubblesMode::swallowShot(Ball* landed, const Ball* blackHole) {
  playSound(SharedFiles::getInstance()->GetBlackHoleSound());
  swallowed = true;
  return act::sequence(sinkInto(blackHole->GetPosition()), call([landed] { vanish(landed); }));
}

ActionPtr BaseBubblesMode::sinkInto(Vec2 blackHole) {
  return act::spawn(act::moveTo(kSwallowTime, blackHole), act::scaleTo(kSwallowTime, 0));
}

// Replaces resolveShot for a captured shot. The flight is built here once more just to measure it
// for the laser. On arrival the bubble is emptied before the landing is handled, and the turret
// takes its new colour last.
ActionPtr BaseBubblesMode::shootDown(Ball* landed, const BubblesAlgorithm::Path& path) {
  Ball* turret = view->GetBubbleAtIndex(SharedMembers::getInstance()->turretCell);
  effects::fireLaser(turret, boardNode(), path.back(), ballWidth() / 2, flightAlong(path)->getDuration());
  return call([this, landed, turret] {
    vanish(landed);
    OnBallPathAnimationFinished();
    turret->SetColor(view->GetNewColor());
    turret->updateSprite();
  });
}

void BaseBubblesMode::ResetMotionStreak() {
  MotionStreak* streak = view->GetMotionStreak();
  streak->stopAllActions();
  streak->reset();
  streak->setPosition(boardPositionOf(view->GetMyBall()));
}

void BaseBubblesMode::OnBallPathAnimationFinished() {
  ResetMotionStreak();
  const SharedMembers* shot = SharedMembers::getInstance();
  Ball* landed = view->GetBubbleAtIndex(shot->landingCell);
  if (!landed) return logDebug("The landing cell has no bubble");

  for (Ball* shielded : shieldList) RemoveBall(shielded, {});
  // A shot that came back down past the cannon has nothing to hang from, and pops by itself.
  if (matchList.size() >= kMinGroup || shot->pathBelowCannon) {
    startRemoval();
  } else {
    landQuietly(landed);
  }
  view->SetTargetVisibility(false);
}

void BaseBubblesMode::startRemoval() {
  const int fullCharge = SharedConstants::getInstance()->BurstSeqToMultiColor();
  multicolorCharge =
      multicolorCharge > fullCharge ? fullCharge : multicolorCharge + static_cast<int>(matchList.size());
  view->DrawMultiColorSequence(multicolorCharge);
  SharedMembers::getInstance()->chainsSoundAllowed = true;
  RemoveBalls();
}

void BaseBubblesMode::landQuietly(Ball* landed) {
  const BallList neighbors = bubblesAround(landed->GetCell());
  for (Ball* neighbor : neighbors) {
    if (!neighbor->IsEmpty()) neighbor->runRecoilAnimation(landed->GetPosition());
  }
  playLandingSound(neighbors);
  landed->updateSprite();
  landed->runScaleAnimation(kSquashScale, queueTime(kSquashTime));
  // This is an action of its own, not a step chained after the squash. The call is virtual, so a
  // mode can replace what follows a quiet landing.
  landed->GetSprite()->runAction(call([this, landed] { OnBallPathAnimationFinishedDelayed(landed); }));
}

void BaseBubblesMode::playLandingSound(const BallList& neighbors) {
  const SharedFiles* files = SharedFiles::getInstance();
  const auto inView = [this](const Ball* ball) { return view->IsInView(ball); };
  const auto hasOwnSound = [this](const Ball* ball) { return ball->GetIsCloud() || armorOf(ball) > 0; };
  // At most one sound plays, the first that applies. Slime is heard even when the shot was
  // swallowed; otherwise a swallowed shot is silent here, as swallowShot has played its own sound.
  // Without neighbours none_of holds, and the ordinary sound can play.
  if (std::ranges::any_of(neighbors, &Ball::GetIsSlime)) {
    playSound(files->GetSlimeBubbleSound());
  } else if (swallowed) {
    return;
  } else if (std::ranges::any_of(view->GetSpreadingList(), inView)) {
    playSound(files->GetWaterFormSound());
  } else if (std::ranges::none_of(neighbors, hasOwnSound)) {
    playSound(files->GetBallApearSound());
  }
}

void BaseBubblesMode::OnBallPathAnimationFinishedDelayed(Ball* /*landed*/) {
  handleElementsAfterExplodeBalls(true);
  endQuietTurn();
}

void BaseBubblesMode::endQuietTurn() {
  // The check for the game's end is left to the scroll's callback, while TurnEnded is called right
  // after the scroll is requested.
  scrollToNewTurn([this] { CheckGameEnd(true); });
  view->TurnEnded(nullptr);
}

}  // namespace puzzle
