// The budget, the goal, the end test and the turn.

#include "Classes/gameplay/rules/ArcadeBubblesMode.h"

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"

using namespace engine;

namespace puzzle {
namespace {

// With this few colours left, a score goal counts as met.
constexpr int kTrivialColorCount = 2;

// Fireball and Sniper match no line here, so their landing adds no sound of its own.
void playImpactSound(BoostTypes kind) {
  const SharedFiles* files = SharedFiles::getInstance();
  if (kind == BoostTypes::Bomb || kind == BoostTypes::DeathRow) playSound(files->GetCottonExplodeSound());
  if (kind == BoostTypes::Multicolor) playSound(files->GetMulticolorExplodeSound());
  if (kind == BoostTypes::SuperBomb) playSound(files->GetSuperBombExplodeSound());
}

}  // namespace

// The starting moves are written straight to the field, so arcadeView gets no MovesChanged call
// for them.
ArcadeBubblesMode::ArcadeBubblesMode(ArcadeBubblesModeProtocol* arcadeView, BaseBubblesModeProtocol* view,
                                     LevelInitializer* level, BoostMap boosts)
    : BaseBubblesMode(view, level),
      arcadeView(arcadeView),
      boosts(std::move(boosts)),
      currentMoves(level->moves) {}

void ArcadeBubblesMode::SetCurrentMoves(int moves) {
  currentMoves = moves;
  arcadeView->MovesChanged(moves);
}

void ArcadeBubblesMode::SetCurrentTime(int seconds) {
  currentTime = seconds;
  arcadeView->TimeChanged(seconds);
}

int ArcadeBubblesMode::PopScore() const {
  return level->GetScorePerPop();
}

int ArcadeBubblesMode::FallScore() const {
  return level->GetScorePerFall();
}

// Moves count down while time counts up: a level of 60 seconds still has budget at 59 and none at
// 60. A level with another kind of limit never runs out.
bool ArcadeBubblesMode::hasBudgetLeft() const {
  switch (level->limitType) {
    case ELimitType::kMoves: return currentMoves > 0;
    case ELimitType::kTime: return currentTime < level->time;
    default: return true;
  }
}

ArcadeBubblesMode::EGoalState ArcadeBubblesMode::CheckWinLocal() const {
  const auto stateOf = [](bool met) { return met ? kGoalMet : kGoalOpen; };
  switch (level->goal) {
    case EGoal::kReachScore: return stateOf(isScoreGoalMet());
    case EGoal::kClearScreen: return stateOf(CheckIfLowInitRows().normal == 0);
    case EGoal::kClearIce: return stateOf(view->GetIceList().empty());
    case EGoal::kClearColor: return stateOf(isColorCleared());
    case EGoal::kSaveDolls: return stateOf(view->GetDollsBubbleManager()->getAllDolls() == 0);
  }
  // Reached only when the goal is none of the cases above; such a level cannot be won through its
  // goal.
  return kGoalOpen;
}

// A score level is played to the end of its budget.
bool ArcadeBubblesMode::isScoreGoalMet() const {
  return RemainingColors() <= kTrivialColorCount ||
         (GetScore() >= level->GetReachScore() && !hasBudgetLeft());
}

// Bubbles waiting in the shooter do not keep the goal open: a total of 2 with both waiting bubbles
// in the wanted colour leaves 0, which is cleared.
bool ArcadeBubblesMode::isColorCleared() const {
  int left = view->GetTotalBubbles(level->clearColor);
  for (const Ball* waiting : {view->GetMyBall(), view->GetNextBall()}) {
    if (waiting->GetColor() == level->clearColor) --left;
  }
  return left <= 0;
}

// With `apply` false this only answers whether the level is over; with true it also starts the win
// or reports the loss. Once a win has started it returns false, so the win cannot start twice.
bool ArcadeBubblesMode::CheckGameEnd(bool apply) {
  if (gameOver) return false;
  // The goal comes before the budget, so that the last move can win.
  if (boardCleared || isGoalMet()) {
    if (apply) {
      // Set before OnWin, so that everything the win runs already sees the game as over.
      gameOver = true;
      SetIfTouched(true);
      OnWin(EWinPhase::kStart);
    }
    return true;
  }
  if (hasBudgetLeft()) return false;
  const bool timed = level->limitType == ELimitType::kTime;
  if (apply) view->OnGameEnd(false, timed ? EOnGameEndReason::kOutOfTime : EOnGameEndReason::kOutOfMoves);
  return true;
}

// Every landing on a move-limited level costs one move, except Armageddon's. The move is taken off
// first, so countBurst works with the moves left after this shot. A boost returns before
// countBurst, so it neither lengthens nor breaks the row of popping shots.
void ArcadeBubblesMode::OnBallPathAnimationFinished() {
  if (level->limitType == ELimitType::kMoves && currentBoost != BoostTypes::Armageddon) {
    SetCurrentMoves(currentMoves - 1);
  }
  if (isArmed()) return landBoost();
  countBurst();
  BaseBubblesMode::OnBallPathAnimationFinished();
}

void ArcadeBubblesMode::landBoost() {
  ResetMotionStreak();
  // SwitchCannon reads currentBoost to put back the normal sight after a sniper shot, so the boost
  // must still be set here. It is cleared later, in OnBallPathAnimationFinishedDelayed.
  SwitchCannon(kRegularCannon);
  playImpactSound(currentBoost);
  if (currentBoost == BoostTypes::Fireball) {
    putOutFireball();  // It has burnt its bubbles on the way.
  } else {
    RemoveBalls();
  }
  view->SetTargetVisibility(false);
}

void ArcadeBubblesMode::OnBallPathAnimationFinishedDelayed(Ball* landed) {
  // Disarming comes first, so isArmed() is already false for whatever the base class does in this
  // step.
  SetCurrentBoost(kNoBoost);
  BaseBubblesMode::OnBallPathAnimationFinishedDelayed(landed);
}

void ArcadeBubblesMode::NewTurn() {
  // Seeds spread only after an ordinary shot that gathered fewer than kMinGroup bubbles; a boost
  // never spreads them.
  if (!isArmed() && matchList.size() < kMinGroup) SpreadSeeds();
  BaseBubblesMode::NewTurn();
}

// A boost does not use up the shooter's bubbles.
void ArcadeBubblesMode::SetCurrentBall() {
  // Both waiting bubbles stay in the shooter, but the boost may have removed the last bubbles of
  // their colour, so each is checked for an extinct colour.
  if (isArmed()) {
    view->replaceExtinctColor(view->GetNextBall());
    view->replaceExtinctColor(view->GetMyBall());
    view->GetBoostBall()->GetSprite()->setVisible(false);
    // The switch back to the regular cannon unlocks it, unless that was over before the turn.
    if (!isBusy(view->GetMyBall())) BaseOnCurrentBallEnds();
  } else {
    BaseBubblesMode::SetCurrentBall();
  }
  // Runs after both branches, because either may have changed the shooter's colour, which the
  // colour bombs take on.
  UpdateAllColorBombs(GetShooterColor());
}

void ArcadeBubblesMode::SetNextBall() {
  // The test must come before the boost is cleared below; the other way round, a boost turn would
  // draw a new next bubble as well.
  if (!isArmed()) BaseBubblesMode::SetNextBall();
  SetCurrentBoost(kNoBoost);
}

void ArcadeBubblesMode::OnCurrentBallEnds() {
  // An armed boost has no shooter colour to offer, so the colour bombs are given kEmpty.
  if (isArmed()) UpdateAllColorBombs(kEmpty);
  BaseOnCurrentBallEnds();
}

void ArcadeBubblesMode::UpdateAllColorBombs(int color) {
  for (Ball* bomb : view->GetColorBombList()) bomb->updateColorBombSprite(color);
}

bool ArcadeBubblesMode::HandleAvatarFalling(Ball* avatar) {
  // The win drops the whole board, and gives no gifts for that.
  if (gameOver && winPhase == EWinPhase::kDropBoard) return false;
  return BaseBubblesMode::HandleAvatarFalling(avatar);
}

}  // namespace puzzle
