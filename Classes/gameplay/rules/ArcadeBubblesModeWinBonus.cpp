// After a win the bombs go off, the board drops, and each move that is left becomes a bonus shot.

#include <box2d/b2_body.h>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

// Plays the win bonus as a chain of phases. OnWin records the phase and runs its handler, and the
// handlers lead on to a later phase directly or through a delayed step made by goTo. The bomb
// phase repeats until no bombs are left, and the shot phase until bonusCount reaches zero. With no
// moves or time left, the board drop and the shots are skipped.
constexpr int kSecondsPerBonusShot = 5;
constexpr int kBonusPerStar = 5;
constexpr int kFallersPerScoreLabel = 7;

// The last few shots come a little slower.
constexpr int kFinalShots = 5;

// Seconds.
constexpr float kAnnouncePause = 0.3f;
constexpr float kBombFuse = 0.7f;
constexpr float kBoardDropTime = 1.8f;
constexpr float kShotGap = 0.09f;
constexpr float kFinalShotGap = 0.1f;
constexpr float kShotFuse = 0.5f;

// In metres a second: nearly straight up, each a little different.
b2Vec2 randomLaunchVelocity() {
  // The cast comes before the division, which would otherwise cut the fraction off. Draws from 0
  // to 19 give -0.5 to 0.45 sideways, and those from 0 to 5 below give 6.7 to 7.2 upwards.
  const float sideways = static_cast<float>(randomBelow(20) - 10) / 20;
  const float upwards = static_cast<float>(randomBelow(6) - 3) / 10 + 7;
  return {sideways, upwards};
}

// Cycles through the sounds of the bonus shots.
int INDEX_SHORT_SHOOT_SOUND = -1;

}  // namespace

// Counts the shots still to be paid for, and shrinks as ShotRandomBall spends them. With 60
// seconds allowed and 42 used, 18 / 5 gives 3 shots and the odd seconds are lost.
int ArcadeBubblesMode::bonusCount() const {
  switch (level->limitType) {
    case ELimitType::kMoves: return currentMoves;
    case ELimitType::kTime: return (level->time - currentTime) / kSecondsPerBonusShot;
    default: return 0;
  }
}

// The step holds a bare pointer to the rules. When it goes through after, guarded drops it if the
// rules are gone by then.
BaseBubblesMode::Step ArcadeBubblesMode::goTo(EWinPhase phase) {
  return [this, phase] { OnWin(phase); };
}

void ArcadeBubblesMode::OnWin(EWinPhase phase) {
  winPhase = phase;
  switch (phase) {
    case EWinPhase::kStart: return startWinBonus();
    case EWinPhase::kAnnounce: return announceWin();
    case EWinPhase::kBombs: return explodeNextBomb();
    case EWinPhase::kDropBoard:
      return bonusCount() > 0 ? popRows(goTo(EWinPhase::kShots), false) : OnWin(EWinPhase::kEnd);
    case EWinPhase::kShots: return bonusCount() > 0 ? fireNextBonusShot() : OnWin(EWinPhase::kEnd);
    case EWinPhase::kEnd: return view->OnGameEnd(true, EOnGameEndReason::kWon);
  }
}

void ArcadeBubblesMode::startWinBonus() {
  INDEX_SHORT_SHOOT_SOUND = -1;
  removalIndex = 0;
  // A win is always worth a star.
  if (GetScore() < level->GetStar1Score()) AddScore(level->GetStar1Score() - GetScore());

  // This total is only for DrawGoodJob; the shots are counted afresh. With 8 moves left and two
  // star scores reached it is 8 + 5 + 5 = 18. The top-up above comes first, so the first star
  // always counts.
  int bonus = bonusCount();
  for (int threshold : {level->GetStar1Score(), level->GetStar2Score(), level->GetStar3Score()}) {
    if (GetScore() >= threshold) bonus += kBonusPerStar;
  }
  view->WinArmature(level->goal == EGoal::kClearIce ? 1 : 0);
  view->DrawGoodJob(bonus);
  OnWin(EWinPhase::kAnnounce);
  arcadeView->EnableAllGameFeatures(false);
}

void ArcadeBubblesMode::announceWin() {
  // Keeps coming back to this phase until the armature has finished, so nothing below runs before
  // that.
  if (!view->IsWinArmatureFinished()) return dealymagictime(goTo(EWinPhase::kAnnounce));
  arcadeView->RunWinAnimations();
  // A bomb's fuse gives a pause of its own; without bombs the board would drop at once, hence this
  // wait.
  if (view->GetBombList().empty()) return after(kAnnouncePause, goTo(EWinPhase::kBombs));
  OnWin(EWinPhase::kBombs);
}

void ArcadeBubblesMode::dealymagictime(Step done) {
  view->IsWinArmatureFinished() ? done() : after(0, std::move(done));
}

void ArcadeBubblesMode::explodeNextBomb() {
  // The phase is entered again after each bomb, so every round must take its bomb off this list
  // for the chain to end.
  if (view->GetBombList().empty()) return OnWin(EWinPhase::kDropBoard);
  Ball* bomb = view->GetBombList().front();
  // On a rope it may dangle outside any cell, where a blast would not find it.
  if (!view->GetRopeManager()->GetRopesForBall(bomb).empty()) {
    burnAway(bomb, {});
    return after(2 * kPopBeat, [this] { SecondLastExplodeAnimationFinished(); });
  }
  after(kBombFuse, [this, bomb] {
    showGain(bomb, [this, bomb] { RemoveCombos(InnerRemoveCalc(bomb->GetCell(), 1, false)); });
    bomb->SetIsBomb(false);
    // The blast may have cut bubbles off from their support, so they are dealt with before the
    // next bomb.
    RemoveAdditional();
    OnWin(EWinPhase::kBombs);
  });
}

void ArcadeBubblesMode::popRows(Step done, bool withScore) {
  BallList balls = view->GetAllBubbles();
  // Empty bubbles must go before the loop, because the last label depends on balls.back() being a
  // bubble that falls.
  std::erase_if(balls, [](const Ball* ball) { return ball->IsEmpty(); });
  int unlabelled = 0;
  for (Ball* ball : balls) {
    if (withScore) {
      AddScore(FallScore());
      // One label covers up to seven bubbles. Sixteen bubbles give labels after the 7th, 14th and
      // 16th, worth 7, 7 and 2 times the fall score.
      if (++unlabelled == kFallersPerScoreLabel || ball == balls.back()) {
        ball->runScoreAnimation(std::exchange(unlabelled, 0) * FallScore());
      }
    }
    view->GetRopeManager()->BallRemoved(ball);
    letFall(ball);
  }
  after(balls.empty() ? 0 : kBoardDropTime, std::move(done));
}

void ArcadeBubblesMode::fireNextBonusShot() {
  if (!std::exchange(magicTimeShown, true)) {
    view->HideTutorialArrows();
    view->DrawMagicTime();
  }
  ShotRandomBall(goTo(EWinPhase::kShots));
}

void ArcadeBubblesMode::ShotRandomBall(Step done) {
  const int left = bonusCount();
  // The shot is paid for before the next phase step can run, and that is what brings bonusCount
  // down to zero. The count from before the payment is kept in left for the timing below.
  if (level->limitType == ELimitType::kTime) {
    SetCurrentTime(currentTime + kSecondsPerBonusShot);
  } else {
    SetCurrentMoves(std::max(left - 1, 0));
  }
  // Launching comes before the queue moves up, because the shot takes its colour from the bubble
  // in the cannon.
  Ball* shot = launchBonusShot();

  // Shots follow faster than the queue slides, so the previous slide is still running and would
  // fight the new one.
  view->GetMyBall()->GetSprite()->stopAllActions();
  SetCurrentBallMagicShoot();
  view->GetMyBall()->GetSprite()->setVisible(true);
  SetNextBallMagicShoots();

  // The next shot leaves while this one still flies; only the last is waited for.
  const bool isLast = left <= 1;
  // With 20 shots left the next leaves after 0.09 seconds, while this one explodes after 0.59.
  // With one left, the explosion and the next phase are both due after 0.6.
  const float gap = left <= kFinalShots ? kFinalShotGap : kShotGap;
  after(gap + kShotFuse, [this, shot] { explodeBonusShot(shot); });
  after(isLast ? gap + kShotFuse : gap, std::move(done));
}

Ball* ArcadeBubblesMode::launchBonusShot() {
  const b2Vec2 velocity = randomLaunchVelocity();
  if (SharedMembers::getInstance()->GetIfSound()) {
    playSound(SharedFiles::getInstance()->GetShortShootingSound(++INDEX_SHORT_SHOOT_SOUND));
  }

  Ball* shot = takeFaller();
  shot->SetColor(view->GetMyBall()->IsEmpty() ? bonusColor() : GetShooterColor());
  shot->updateSprite();
  shot->GetSprite()->setPosition(view->GetCannonPosition());
  shot->GetSprite()->setRotation(0);
  shot->startFalling();
  shot->GetBody()->SetLinearVelocity(velocity);
  return shot;
}

// Each shot earns the same flat score. It is passed off as the last of its group to get the full
// explosion, and it stops falling before RemoveBall takes it.
void ArcadeBubblesMode::explodeBonusShot(Ball* shot) {
  const int points = SharedConstants::getInstance()->GetMagicShootScore();
  ResetMotionStreak();
  shot->runScoreAnimation(points);
  AddScore(points);
  shot->stopFalling();
  RemoveBall(shot, {.first = GetFirstExplodeAnim(shot, true), .second = GetSecondExplodeAnim()});
}

}  // namespace puzzle
