// The board of one attempt: building it, scrolling it and tearing it down.
#include <algorithm>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/screen/FallingPool.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "Classes/gameplay/screen/ScorePots.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {
namespace {

// Carries an attempt's board from its making to its end. `buildBoard` makes the nodes before the
// managers that are handed them, `adoptRules` needs the rope manager, and `loadBoard` needs the
// rules. Scrolling goes down through three steps: `MoveBoard` turns rows into a height,
// `slideBoardTo` locks the cannon, and `glideBoardTo` moves the nodes.
constexpr int kRowsInView = 9;

/// A long way, such as the board's entrance, is covered five times as fast.
float scrollSeconds(float distance) {
  const float ballWidths = std::abs(distance) / ballWidth();
  // Eight ball widths take 1.6 seconds, ten only 0.4.
  return ballWidths * (ballWidths > 8 ? 0.04f : 0.2f);
}

}  // namespace

void LevelLayer::setDistanceBetweenMyBallAndBoardStart() {
  // `MoveBoard` subtracts this from the row count, so a board of up to nine rows rests at height
  // 0.
  SharedMembers::getInstance()->boardScrollBaseRow = kRowsInView;
}

void LevelLayer::buildBoard() {
  dollsNode = Node::create();
  explosionsNode = Node::create();
  bubblesNode = BubblesNode::create();
  upperBubblesNode = BubblesNode::create();
  Node* turnLabels = Node::create();
  Node* ties = SpriteBatchNode::create(BallRope::kTieImage);
  Node* ropes = SpriteBatchNode::create(BallRope::kRopeImage);
  boardNodes = {dollsNode, explosionsNode, bubblesNode, upperBubblesNode, turnLabels, ties, ropes};
  // `dollsNode` and `upperBubblesNode` are not listed, so they stay put while the board scrolls.
  boardFollowers = {ties, ropes, turnLabels, explosionsNode};
  for (Node* node : boardNodes) addChild(node, kBoardZ);

  dollsManager = std::make_unique<DollsBubbleManager>();
  armorManager = std::make_unique<ArmorBubbleManager>();
  turnManager = std::make_unique<TurnBubbleManager>(turnLabels, this);
  ropeManager = std::make_unique<BallRopeManager>(physics.get(), ropes, ties, this);
  fallingPool = std::make_unique<FallingPool>(physics.get(), upperBubblesNode);
  createWeight();
  motionStreak = MotionStreak::create(0.2f, 3, ballWidth() / 2, kWhite, "texture.png");
  // As children of `bubblesNode`, the streak and the weight scroll with it and leave the screen
  // with it.
  bubblesNode->addChild(motionStreak, 1);
}

void LevelLayer::createWeight() {
  weight = Sprite::create("weight.png");
  weight->scaleToWidth(visibleSize().width);
  weight->setAnchorPoint({0.5f, 0});
  weight->setPosition(
      {visibleSize().width / 2, SharedMembers::getInstance()->boardTopY + 0.53 * ballWidth()});
  bubblesNode->addChild(weight);
}

void LevelLayer::adoptRules(std::unique_ptr<BaseBubblesMode> newRules) {
  rules = std::move(newRules);
  rules->SetIfTouched(true);
  ropeManager->SetRules(rules.get());
}

void LevelLayer::loadBoard() {
  LoadBalls();
  // After `LoadBalls`, since the colours come from the bubbles on the board.
  dealShooterColors();
  rules->AfterBubblesLoaded();
  // Below any height that `MoveBoard` asks for, so the entrance is always a real scroll.
  bubblesNode->setPositionY(-visibleSize().height);
  for (Node* follower : boardFollowers) follower->setPositionY(-visibleSize().height);
}

void LevelLayer::settlePhysics() {
  physics->settle();
}

void LevelLayer::tearDownBoard() {
  // Before the nodes go, because the managers and the pool were built on them.
  deleteAttempt();
  // The exchange leaves the member empty, so it keeps no pointers to removed nodes.
  for (Node* node : std::exchange(boardNodes, {})) removeChild(node);
  boardFollowers.clear();
  // A scroll that is cut short does not reach the callback that clears this.
  boardMoving = false;
  stopAiming();
  winArmatureFinished = false;
  stopEffects();
  resetShooter();
}

/// Users first: the rules hold bubbles, and all the rest hold bodies of the world.
void LevelLayer::deleteAttempt() {
  // The callbacks of the pots use the rules and the falling pool, so the pots go before both.
  pots.reset();
  rules.reset();
  ropeManager.reset();
  turnManager.reset();
  armorManager.reset();
  dollsManager.reset();
  forgetBubbles();
  fallingPool.reset();
  board.clear();
}

// A cell that is already filled returns the bubble it has. A new bubble is still `kEmpty`, and the
// caller gives it a colour.
Ball* LevelLayer::createBallAt(int row, int col) {
  RefPtr<Ball>& cell = board[row][col];
  if (cell) return cell;
  cell = makeRef<Ball>(physics.get(), GetBallPosAt(row, col), ballWidth(), kEmpty, Cell{row, col});
  cell->SetBoard(this);
  addBallChild(cell, /*upper=*/false);
  return cell;
}

void LevelLayer::addBallChild(Ball* ball, bool upper) {
  (upper ? upperBubblesNode : bubblesNode)->addBubble(ball);
}

void LevelLayer::AllocBallsToFall(int count, BallList& balls) {
  fallingPool->lend(count, balls);
}

void LevelLayer::ReleaseBallToFall(Ball* ball) {
  fallingPool->takeBack(ball);
}

void LevelLayer::createPots(Node* front, Node* back, float width, float y) {
  const auto caught = [this](Ball* ball, int points) {
    rules->AddScore(points);
    ball->runScoreAnimation(points);
  };
  const auto swallowed = [this](Ball* ball) {
    fallBubble(ball);
    // Last, since from here on the pool may lend the bubble out again.
    ReleaseBallToFall(ball);
  };
  pots.reset();  // First, or it would take the new listener out of the world as it goes.
  pots =
      std::make_unique<ScorePots>(physics.get(), front, back, width, y, ScorePots::Events{caught, swallowed});
}

void LevelLayer::scrollBoardIn() {
  // Needs the bubble that `loadBoard` dealt to the cannon.
  rules->UpdateAllColorBombs(myBall->GetColor());
  MoveBoard(false, true, 0, SharedMembers::getInstance()->levelRowCount,
            [this] { rules->SetIfTouched(false); });
}

void LevelLayer::MoveBoard(bool /*ignore*/, bool /*reset*/, int /*kind*/, int rows,
                           std::function<void()> done) {
  const SharedMembers& shared = *SharedMembers::getInstance();
  // With 14 rows and a base row of 9, five rows are pushed up out of view; with 7 rows the result
  // is 0, not a negative height.
  const int hiddenRows = std::max(rows - shared.boardScrollBaseRow, 0);
  const auto y = static_cast<float>(static_cast<float>(hiddenRows) * kRowSpacing * shared.ballWidth);
  slideBoardTo(y, scrollSeconds(y - bubblesNode->getPositionY()), std::move(done));
}

// Callers differ in what they must do about the lock: after a real scroll it is lifted here, but
// when the board is already at `y` it stays on unless `done` lifts it, as the callback of
// `scrollBoardIn` does.
void LevelLayer::slideBoardTo(float y, float duration, std::function<void()> done) {
  rules->SetIfTouched(true);
  if (bubblesNode->getPositionY() == y) {
    boardMoving = false;
    done();
    return;
  }
  glideBoardTo(y, duration, [this, done = std::move(done)] {
    // Runs first, with the cannon still locked and `boardMoving` not yet cleared.
    done();
    rules->SetIfTouched(false);
    boardMoving = false;
  });
}

// Touches neither the lock nor `boardMoving`; a caller that needs them handles them itself.
void LevelLayer::glideBoardTo(float y, float duration, std::function<void()> done) {
  // The followers first, so that they have arrived when `done` runs.
  for (Node* follower : boardFollowers) follower->runAction(act::moveTo(duration, {0, y}));
  bubblesNode->runAction(act::sequence(act::moveTo(duration, {0, y}), act::call(std::move(done))));
}

}  // namespace puzzle
