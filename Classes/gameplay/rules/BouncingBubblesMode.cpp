/*
 * Puts a moving board on top of the arcade rules. Finger events pass only while fingerEnabled is
 * set. A release makes the board creep before the shot is tried, so it moves even if the shot is
 * refused, and a landing that completes a group knocks it up.
 */
#include "Classes/gameplay/rules/BouncingBubblesMode.h"

#include "Classes/gameplay/state/SharedMembers.h"

using namespace puzzle;

void BouncingBubblesMode::OnFingerDown() {
  if (fingerEnabled) ArcadeBubblesMode::OnFingerDown();
}

void BouncingBubblesMode::OnFingerMove() {
  if (fingerEnabled) ArcadeBubblesMode::OnFingerMove();
}

void BouncingBubblesMode::OnFingerUp(Ball* shooter) {
  if (!fingerEnabled) return;
  moveBoard(kCreep);
  ArcadeBubblesMode::OnFingerUp(shooter);
}

void BouncingBubblesMode::OnBallPathAnimationFinished() {
  ArcadeBubblesMode::OnBallPathAnimationFinished();
  // A lone bubble that pops for passing the cannon makes no group, and so earns no knock-up.
  if (matchList.size() >= kMinGroup) moveBoard(kKnockUp);
}

void BouncingBubblesMode::OnBallPathAnimationFinishedDelayed(Ball* /*landed*/) {
  SetCurrentBoost(kNoBoost);
  endQuietTurn();
}

/// There are no moves left over to turn into a bonus.
void BouncingBubblesMode::ShotRandomBall(Step /*done*/) {
  view->OnGameEnd(true, EOnGameEndReason::kWon);
}

void BouncingBubblesMode::moveBoard(BoardMove kind) {
  view->MoveBoard(false, false, kind, SharedMembers::getInstance()->levelRowCount, [] {});
}
