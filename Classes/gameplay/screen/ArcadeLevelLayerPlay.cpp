// A level in play: the finger, the aim dots, and the counters.

#include <algorithm>
#include <cmath>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/AimLine.h"
#include "Classes/gameplay/screen/hud/InGameMenu.h"
#include "Classes/gameplay/screen/hud/LevelBanners.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/shell/popups/PurchaseBoostPopup.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"

using namespace engine;

namespace puzzle {
namespace {

/// The budgets at which the player is warned.
constexpr int kLowMoves = 5;
// Both budgets are written into pictures, 5_shots_left.png and poptext_10seconds.png, so a new
// value needs a new picture.
constexpr int kLowSeconds = 10;
/// A fireball's dots run over the bubbles that it will burn.
constexpr int kFireballDotsZ = 3;

// Popups such as the shop are kept after use, so a pointer that is set does not yet mean that the
// popup covers the board.
bool isOpen(const BasePopUp* popup) {
  return popup && popup->IsOpen();
}

Color dotColourFor(BoostTypes boost, const Ball* shooter) {
  switch (boost) {
    case BoostTypes::Fireball: return {255, 180, 0};
    case BoostTypes::Bomb: return {201, 248, 255};
    case BoostTypes::DeathRow: return {112, 235, 132};
    case BoostTypes::Multicolor: return Ball::GetColor(kMulticolor);
    // A boost without dots of its own colour, and no boost at all, take the colour of the ball to
    // be shot.
    default: return Ball::GetColor(shooter);
  }
}

AimLineKind aimLineKindFor(BoostTypes boost) {
  // The fireball's line comes before the super aim, so an armed fireball is drawn its own way even
  // when the super aim is picked.
  if (boost == BoostTypes::Fireball) return AimLineKind::kFireball;
  return SharedMembers::getInstance()->superAimPicked ? AimLineKind::kSuperAim : AimLineKind::kPlain;
}

}  // namespace

// Asked when a finger goes down, moves and lifts, because a popup, a moving board or the end of
// the level can come in between.
bool ArcadeLevelLayer::AcceptsTouches() const {
  const bool covered =
      inGameMenu->isOpen() || isOpen(quitPopup) || isOpen(boostPopup) || isOpen(continuePopup);
  return !covered && !inputBlocked && !boardMoving && !arcadeMode->IsGameOver();
}

void ArcadeLevelLayer::onTouchesBegan(const Touch& touch) {
  // An empty touchStart stands for no touch so far. The first finger fixes the start, and later
  // ones are measured against it.
  if (touchStart == Vec2{}) {
    touchStart = touch.location;
  } else {
    trackDeadZone(touch.location);
  }
  // The answer is kept for the whole touch: a finger put down while the level was blocked does not
  // start to aim when the block ends.
  touchBlocked = !AcceptsTouches();
  if (!touchBlocked) LevelLayer::onTouchesBegan(touch);
}

void ArcadeLevelLayer::onTouchesMoved(const Touch& touch) {
  if (touchBlocked) return;
  if (!isMoving) trackDeadZone(touch.location);
  // isMoving is asked again because trackDeadZone may have just set it. Until the finger has left
  // the dead zone, small movements do not turn the cannon.
  if (!isMoving) return;
  AcceptsTouches() ? LevelLayer::onTouchesMoved(touch) : SetTargetVisibility(false);
}

void ArcadeLevelLayer::onTouchesEnded(const Touch& touch) {
  // The guards are asked again, since the level may have ended under a finger that was held down.
  if (!touchBlocked && AcceptsTouches()) return LevelLayer::onTouchesEnded(touch);
  // Lifting a blocked finger doubles as a tap beside the in-game menu and closes it, unless the
  // quit popup is up.
  if (touchBlocked && !quitPopupOpen) CloseInGameMenu();
  stopAiming();
}

void ArcadeLevelLayer::SetCannonRotation(float degrees) {
  constexpr float kLimit = BaseBubblesMode::kFiringLimit;
  if (std::abs(degrees) > kLimit) SetTargetVisibility(false);
  // The dots and the cannon both use this clamped angle, so they agree: a finger 5 degrees past
  // the limit aims exactly at the limit.
  storedCannonRotation = std::clamp(degrees, -kLimit, kLimit);
  // A trace would overwrite the landing of a shot that is under way.
  if (!arcadeMode->GetIfTouched()) {
    tintAimDots();
    // The sniper gets no new path of dots, though their colour and depth are still brought up to
    // date.
    if (arcadeMode->GetCurrentBoost() != BoostTypes::Sniper) drawAimDots(storedCannonRotation);
  }
  LevelLayer::SetCannonRotation(storedCannonRotation);
}

void ArcadeLevelLayer::tintAimDots() {
  const BoostTypes boost = arcadeMode->GetCurrentBoost();
  const int zOrder = boost == BoostTypes::Fireball ? kFireballDotsZ : 0;
  if (dotsNode->getZOrder() != zOrder) dotsNode->setZOrder(zOrder);

  // When the ball in the cannon is hidden, the next ball gives the colour.
  const Color colour = dotColourFor(boost, myBall->GetSprite()->isVisible() ? myBall : nextBall);
  // An unchanged colour ends the work here. It also keeps the multicolour dots steady: without it
  // they would draw new random colours at each turn of the cannon.
  if (std::exchange(aimDotColour, colour) == colour) return;
  for (Sprite* dot : aimDots) {
    // below(6) gives 0 to 5, so a dot takes one of six colours in a row starting at
    // kFirstNormalColor.
    const auto anyColour = [] { return Ball::GetColor(kFirstNormalColor + Random::forEffects().below(6)); };
    dot->setColor(boost == BoostTypes::Multicolor ? anyColour() : colour);
  }
}

void ArcadeLevelLayer::drawAimDots(float degrees) {
  // The path is traced in the coordinates of bubblesNode, where the balls are, so the cannon's
  // position is converted on the way in and the points on the way out.
  auto path = BubblesAlgorithm::TracePath(this, nullptr, degrees,
                                          bubblesNode->convertToNodeSpace(GetCannonPosition()));
  for (Vec2& point : path) point = bubblesNode->convertToWorldSpace(point);
  const std::vector<Vec2> places =
      layOutAimDots(std::move(path), aimLineKindFor(arcadeMode->GetCurrentBoost()), aimDots.size());
  // A short path needs fewer dots than there are: with 30 dots and 22 places, dots 22 to 29 are
  // hidden and keep their old positions. After the end of the game none is shown.
  for (size_t i = 0; i < aimDots.size(); ++i) {
    aimDots[i]->setVisible(i < places.size() && !arcadeMode->IsGameOver());
    if (i < places.size()) aimDots[i]->setPosition(places[i]);
  }
}

void ArcadeLevelLayer::ScoreAdded(int added, int total) {
  LevelLayer::ScoreAdded(added, total);
  currentScore = total;
  if (added <= 0) return;
  // total already includes added, so the score before was total - added. A gain of 300 to a total
  // of 1200 asks which star lies between 900 and 1200; 0 means none.
  if (const int star = StarScores(*levelDefinition).starCrossed(total - added, total)) flyEarnedStar(star);
  topBar->showScore(total);
}

void ArcadeLevelLayer::flyEarnedStar(int star) {
  const auto* files = SharedFiles::getInstance();
  // The star counts from this moment, but the top bar lights up to it just when the flying star
  // calls back.
  currentStars = star;
  playSound(files->GetStarMidSound(star));
  addAttemptEffect(
      banners::createEarnedStar(topBar->getStarPosition(star), [this, star] { topBar->lightStars(star); }),
      kControlsZ);
  RunParticles(files->GetStarsMagicParticle(), topBar->getScoreBarPosition(), false, 1);
}

void ArcadeLevelLayer::DrawCombo(int count) {
  // While HasBombLantern holds, the combo is not drawn.
  if (!HasBombLantern()) LevelLayer::DrawCombo(count);
}

void ArcadeLevelLayer::UpdateTarget() {
  // One more refresh after the end catches the last doll; the bubbles that are shaken off then must not
  // count.
  if (arcadeMode->IsGameOver() && std::exchange(targetFinalUpdateDone, true)) return;
  updateTargetInner(0);
}

void ArcadeLevelLayer::updateTargetInner(int /*count*/) {
  if (levelDefinition->goal != EGoal::kSaveDolls) return;
  // With a target of 8 and 3 dolls still counted by the manager, 5 are shown as freed. The top bar
  // is called just when that number changes.
  const int freed = levelDefinition->target - GetDollsBubbleManager()->getAllDolls();
  if (std::exchange(lastDollsFreedShown, freed) != freed) topBar->showDollsFreed(freed);
}

Vec2 ArcadeLevelLayer::GetTargetPosition() const {
  return topBar->getTargetPosition();
}

void ArcadeLevelLayer::MovesChanged(int moves) {
  // Without a label neither the text nor movesLeft is updated.
  if (!movesLabel) return;
  movesLeft = moves;
  movesLabel->setString(std::to_string(moves));
}

void ArcadeLevelLayer::TimeChanged(int secondsUsed) {
  const int secondsLeft = levelDefinition->time - secondsUsed;
  // Timed levels use the same label. A level of 60 seconds with 45 used shows 15, and a negative
  // rest leaves the last text standing, as the clock can run on while a shot is in flight.
  if (movesLabel && secondsLeft >= 0) movesLabel->setString(std::to_string(secondsLeft));
}

Vec2 ArcadeLevelLayer::GetMovesPosition() const {
  return movesLabel ? movesLabel->getPosition() : Vec2{};
}

void ArcadeLevelLayer::TurnEnded(Ball* /*ball*/) {
  // The test is for exactly five, so the offer comes at the end of that one turn and not on the
  // turns after it.
  const bool fewMovesLeft =
      levelDefinition->limitType == ELimitType::kMoves && arcadeMode->GetCurrentMoves() == kLowMoves;
  // A turn that settles the level brings no warning and no offer. Once the game is over,
  // CheckGameEnd is not asked again.
  const bool decided = arcadeMode->IsGameOver() || arcadeMode->CheckGameEnd(false);
  if (messageShown || !fewMovesLeft || decided) return;
  showExtraShotsButton(true);
  CreateMessageNode("5_shots_left.png");
  playSound(SharedFiles::getInstance()->GetLowMovesSound());
}

void ArcadeLevelLayer::levelTime() {
  // A locked level does not count its seconds, so time spent in a menu or popup is not taken from
  // the player.
  if (inputBlocked || arcadeMode->IsGameOver()) return;
  const int secondsUsed = arcadeMode->GetCurrentTime() + 1;
  const int secondsLeft = levelDefinition->time - secondsUsed;
  arcadeMode->SetCurrentTime(secondsUsed);
  // Time that runs out during a shot does not end the level at once. The clock goes on below zero
  // and a later tick makes the check, which is why this tests <= 0 and not == 0.
  if (secondsLeft <= 0 && !arcadeMode->GetIfTouched()) arcadeMode->CheckGameEnd(true);
  // In a level of 60 seconds this is the tick that brings the used time to 50.
  if (secondsLeft == kLowSeconds && !messageShown) CreateMessageNode("poptext_10seconds.png");
}

void ArcadeLevelLayer::CreateMessageNode(const char* image) {
  addAttemptEffect(banners::createMessage(image), kOverControlsZ);
  // The two warnings share this flag, so an attempt that has shown one does not go on to show the
  // other.
  messageShown = true;
}

}  // namespace puzzle
