#include "Classes/gameplay/screen/BouncingLevelLayer.h"

#include <algorithm>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/BouncingBubblesMode.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/InGameMenu.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/popups/PurchaseBoostPopup.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace puzzle;

namespace {

constexpr float kReadyGoSeconds = 1.5f;
constexpr float kReadyGoDesignWidth = 700;

/// In ball widths a second.
constexpr float kDropSpeed = 5;
constexpr float kPushBackSpeed = 10;

/// The room between the laser and the lowest bubble: at the start and after a video, and after a paid
/// continue.
constexpr int kSmallRoomRows = 6;
constexpr int kLargeRoomRows = 10;
constexpr int kMovesOfAVideo = 3;

float heightOfRoom(int rows) {
  return static_cast<float>(rows) * ballWidth() * kRowSpacing * 0.8f;
}

/// In ball widths a second. Fewer colours make easier shots, so the board makes up for it.
float creepSpeed(int colors) {
  return (2 - static_cast<float>(colors) / 6) * 0.25f;
}

Vec2 worldPositionOf(const Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// Farther from its cell than a bubble that hangs there ever is, recoils included.
bool isOnItsWay(const Ball& ball) {
  const Vec2 cell = BoardProtocol::GetBallPosAt(ball.GetRow(), ball.GetColumn());
  return ball.GetPosition().distance(cell) >= ballWidth() / 2;
}

int wholePoints(float length) {
  return static_cast<int>(length);
}

float laserY() {
  return SharedMembers::getInstance()->bouncingFloorY;
}

}  // namespace

Scene* BouncingLevelLayer::createScene(const SExtraArcadePowerups& powerups, Node* map) {
  return Scene::createWith(makeInitialised<BouncingLevelLayer>(powerups, map));
}

void BouncingLevelLayer::PreloadCaching() {
  ArmatureDataManager::getInstance()->addArmatureFileInfo("ready_go_animation.ExportJson");
}

void BouncingLevelLayer::setScene() {
  ArcadeLevelLayer::setScene();
  if (movesLabel) movesLabel->getParent()->setVisible(false);  // With its captioned frame.
  inGameMenu->getButton()->setEnabled(false);
  LanternInit();
  createLaser();
  createReadyGo();
}

std::unique_ptr<ArcadeBubblesMode> BouncingLevelLayer::createRules(ArcadeBubblesMode::BoostMap boosts) {
  return std::make_unique<BouncingBubblesMode>(this, this, levelDefinition.get(), std::move(boosts));
}

void BouncingLevelLayer::LanternInit() {
  forEachLantern(&Lantern::lowerBadge);
}

float BouncingLevelLayer::GetLaserPosition() const {
  return 1.45f * myBallHome.y;
}

void BouncingLevelLayer::createLaser() {
  laserSprite = Sprite::create("laser.png");
  laserSprite->scaleToWidth(visibleSize().width);
  laserSprite->setAnchorPoint({0.5f, 1});
  laserSprite->setPosition(visibleSize().width / 2, GetLaserPosition());
  addChild(laserSprite, kOverControlsZ);
  SharedMembers::getInstance()->bouncingFloorY = GetLaserPosition();
}

void BouncingLevelLayer::createReadyGo() {
  PreloadCaching();
  readyGoArmature = Armature::create("ready_go_animation");
  readyGoArmature->setScale(visibleSize().width * 0.6f / kReadyGoDesignWidth);
  readyGoArmature->setPosition(visibleSize().at(0.5f, 1 / 1.55f));
  readyGoArmature->setSpeedScale(2);
  readyGoArmature->setVisible(false);
  addChild(readyGoArmature, kPopupZ);
}

void BouncingLevelLayer::scrollBoardIn() {
  arcadeMode->UpdateAllColorBombs(myBall->GetColor());
  resetBoard(SharedMembers::getInstance()->levelRowCount, [this] { ReadyGo(); });
}

void BouncingLevelLayer::ReadyGo() {
  readyGoArmature->setVisible(true);
  readyGoArmature->play("Animation1");
  boardStopped = false;
  runAction(act::sequence(act::delay(kReadyGoSeconds), act::call([this] {
                            readyGoArmature->setVisible(false);
                            rules->fingerEnabled = true;
                            firedMarker = 1;
                            unlockControls();
                          })));
}

void BouncingLevelLayer::setControlsEnabled(bool enabled) {
  ArcadeLevelLayer::setControlsEnabled(enabled);
  if (!rules->fingerEnabled) inGameMenu->getButton()->setEnabled(false);
  if (enabled) return creep();
  stopAiming();
  if (!boardStopped) StopBoardMovment();
}

void BouncingLevelLayer::onKeyReleased(Key key) {
  if (rules->fingerEnabled && !boardStopped && !gameOverSent) ArcadeLevelLayer::onKeyReleased(key);
}

void BouncingLevelLayer::OnBoostClicked(MenuItem* sender, bool again) {
  const auto litCount = [this] { return HasBombLantern() + HasFireballLantern(); };
  const int litBefore = litCount();
  ArcadeLevelLayer::OnBoostClicked(sender, again);
  if (litCount() < litBefore) HideCancelBoost();  // A free boost leaves the swap arrow in sight.
}

void BouncingLevelLayer::openLanternShop() {
  boostPopup->Open([this] { OnPopUpOpened(); });
}

void BouncingLevelLayer::AddMovesOrTime(int moves, int seconds) {
  OnBoughtGameEnd(moves);
  ArcadeLevelLayer::AddMovesOrTime(moves, seconds);
}

void BouncingLevelLayer::OnBoughtGameEnd(int moves) {
  MoveBoardBouncingBalls(BouncingBubblesMode::kPushBack + moves);
}

void BouncingLevelLayer::MoveBoard(bool ignore, bool reset, int kind, int rows, std::function<void()> done) {
  if (ignore) return;
  if (reset) return resetBoard(rows, std::move(done));
  done();
  MoveBoardBouncingBalls(kind);
}

void BouncingLevelLayer::resetBoard(int rows, std::function<void()> done) {
  targetLineY = laserY() + heightOfRoom(kSmallRoomRows);
  boardStopped = true;
  gameOverSent = false;
  const int hiddenRows = std::max(rows - SharedMembers::getInstance()->boardScrollBaseRow, 0);
  const float y = static_cast<float>(hiddenRows) * ballWidth();
  const float distance = std::abs(y - bubblesNode->getPositionY()) / ballWidth();
  slideBoardTo(y, distance * (distance > 5 ? 0.06f : 0.2f), std::move(done));
}

void BouncingLevelLayer::StopBoardMovment() {
  bubblesNode->stopAllActions();
  for (Node* follower : boardFollowers) follower->stopAllActions();
}

void BouncingLevelLayer::creep() {
  MoveBoardBouncingBalls(BouncingBubblesMode::kCreep);
}

/// Starts one move in place of the one under way. Each ends by starting a creep, so the board never rests.
void BouncingLevelLayer::MoveBoardBouncingBalls(int kind) {
  if (boardStopped) return;
  if (kind >= BouncingBubblesMode::kPushBack) return pushBack(kind - BouncingBubblesMode::kPushBack);
  const bool inPlay = rules->fingerEnabled && !inputBlocked && !gameOverSent && !rules->IsGameOver();
  if (!inPlay || firedMarker == 0) return;

  StopBoardMovment();
  const float lowest = GetLowestBubbleYWorld();
  if (lowest == 0) return;
  const float gap = lowest - laserY();
  if (gap < 1) {
    gameOverSent = true;
    OnGameEnd(false, EOnGameEndReason::kLaser);
  } else if (kind == BouncingBubblesMode::kKnockUp) {
    shiftBoard(ballWidth() / 2, 0.1f, [this] { creep(); });
  } else if (kind == BouncingBubblesMode::kCreep) {
    sink(gap);
  }
}

void BouncingLevelLayer::sink(float gap) {
  const float aboveTarget = laserY() + gap - targetLineY;
  if (aboveTarget > 0) {
    // A little too far, so that the next move is sure to be a creep.
    shiftBoard(-aboveTarget * 1.01f - 0.01f, aboveTarget / ballWidth() / kDropSpeed, [this] { creep(); });
  } else {
    shiftBoard(-gap, gap / ballWidth() / creepSpeed(rules->RemainingColors()), [this] { creep(); });
  }
}

void BouncingLevelLayer::pushBack(int boughtMoves) {
  StopBoardMovment();
  boardStopped = true;
  const float room = heightOfRoom(boughtMoves == kMovesOfAVideo ? kSmallRoomRows : kLargeRoomRows);
  targetLineY = laserY() + room;
  shiftBoard(room, room / ballWidth() / kPushBackSpeed, [this] {
    boardStopped = gameOverSent = false;
    creep();
  });
}

void BouncingLevelLayer::shiftBoard(float distance, float duration, std::function<void()> done) {
  glideBoardTo(bubblesNode->getPositionY() + distance, duration, std::move(done));
}

float BouncingLevelLayer::GetLowestBubbleYWorld() const {
  float lowestY = weight->getPositionY();
  float secondY = lowestY;
  const Ball* lowest = nullptr;
  const Ball* second = nullptr;
  for (const auto& [row, cells] : board) {
    for (const auto& [col, ball] : cells) {
      if (ball->IsEmpty()) continue;
      const float y = ball->GetPosition().y;
      // Only a bubble met later, and higher up, is taken for the second: a new lowest does not pass it on.
      if (y < secondY && y > lowestY) {
        secondY = y;
        second = ball;
      }
      if (y < lowestY) {
        lowestY = y;
        lowest = ball;
      }
    }
  }

  const Vec2 low = worldPositionOf(lowest ? lowest->GetSprite() : weight);
  // The shot, just fired, before it has left the cannon.
  const Vec2 shooter = myBall->GetSprite()->getBoundingBox().center();
  if (wholePoints(low.y) == wholePoints(shooter.y) && wholePoints(low.x) == wholePoints(shooter.x)) return 0;
  // The shot on its way, or a winged bubble flying to its perch, would pass for a bubble at the laser.
  if (lowest && isOnItsWay(*lowest)) return 0;
  if (!second) return low.y;
  const Vec2 high = worldPositionOf(second->GetSprite());
  if (high.y - low.y <= ballWidth()) return low.y;
  // A lone bubble far below the rest, and past the laser already.
  return low.y < laserY() ? 0 : low.y;
}
