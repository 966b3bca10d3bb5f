// The rules' helpers, the turn, the shooter's queue and the end test.

#include "Classes/gameplay/rules/BaseBubblesMode.h"

#include <algorithm>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "Classes/services/online/OnlineRecords.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace puzzle {
namespace {

// The queue's durations are given for bubbles of this width.
constexpr float kReferenceBallWidth = 24;
constexpr float kGrowTime = 0.25f;

// Seconds before the queue moves up, and before the cannon unlocks after that.
constexpr float kQueuePause = 0.112f;
constexpr float kUnlockPause = 0.1f;

// The size at which a new bubble appears.
constexpr float kSeedScale = 0.05f;

}  // namespace

BaseBubblesMode::BaseBubblesMode(BaseBubblesModeProtocol* view, LevelInitializer* level)
    : view(view), level(level) {}

// Props hang on nodes that the rules don't own, so any still flying would stay on screen. Those
// already gone have empty weak pointers and are skipped.
BaseBubblesMode::~BaseBubblesMode() {
  for (const WeakPtr<Node>& prop : props) {
    if (prop) prop->removeFromParent();
  }
}

// The returned step does nothing once lifeSign is gone, which happens when the rules are
// destroyed. Delayed actions run on the view's nodes and may fire later than that. An empty step
// is accepted too.
BaseBubblesMode::Step BaseBubblesMode::guarded(Step step) const {
  return [rules = std::weak_ptr(lifeSign), step = std::move(step)] {
    if (step && !rules.expired()) step();
  };
}

ActionPtr BaseBubblesMode::call(Step step) const {
  return act::call(guarded(std::move(step)));
}

// The cannon node serves as the timer, so stopping all its actions would also drop every step
// waiting here.
void BaseBubblesMode::after(float seconds, Step step) {
  view->GetCannon()->runAction(act::sequence(act::delay(seconds), call(std::move(step))));
}

// The parent keeps the prop alive; the list holds weak references for the destructor. Expired
// entries are cleared on each call so that it doesn't grow all game long.
void BaseBubblesMode::addProp(Node* prop, Node* parent, int zOrder) {
  std::erase_if(props, [](const WeakPtr<Node>& old) { return !old; });
  props.emplace_back(prop);
  parent->addChild(prop, zOrder);
}

Node* BaseBubblesMode::screen() const {
  return view->GetCannon()->getParent();
}

Node* BaseBubblesMode::boardNode() const {
  return view->GetBubblesNode();
}

Vec2 BaseBubblesMode::boardPositionOf(const Ball* ball) const {
  return boardNode()->convertToNodeSpace(ball->GetWorldPosition());
}

void BaseBubblesMode::runParticlesAt(const Ball* ball, const char* name) {
  view->RunParticles(name, boardPositionOf(ball), true, 0);
}

void BaseBubblesMode::RunCannonParticlesAnimation(const std::string& name) {
  const float rotation = view->GetCannonRotation();
  const float reach = view->GetCannon()->getBoundingBox().size.height / 1.5f;
  // Rotation counts clockwise from straight up, while the vector's angle counts anticlockwise from
  // the right. A rotation of 0 gives 90 degrees, and 30 gives 60, leaning right.
  const Vec2 mouth = view->GetCannonPosition() + Vec2::fromAngle(toRadians(90 - rotation)) * reach;
  if (ParticleSystem* particles = view->RunParticles(name, mouth, false, 0)) particles->setRotation(rotation);
}

int BaseBubblesMode::armorOf(const Ball* ball) const {
  return view->GetArmorBubbleManager()->GetArmor(ball);
}

bool BaseBubblesMode::isMatched(const Ball* ball) const {
  return std::ranges::find(matchList, ball) != matchList.end();
}

// Wider bubbles move faster: at a width of 48 a duration is halved, and at 24 it is unchanged.
float BaseBubblesMode::queueTime(float seconds) {
  return seconds * kReferenceBallWidth / ballWidth();
}

void BaseBubblesMode::AddScore(int points) {
  score += points;
  view->ScoreAdded(points, score);
}

int BaseBubblesMode::GetShooterColor() const {
  return view->GetMyBall()->GetColor();
}

bool BaseBubblesMode::isReady() const {
  return !GetIfTouched() && !gameOver;
}

// Locks input and clears what the previous turn matched, so it must come before anything is added
// to matchList.
void BaseBubblesMode::beginTurn() {
  touched = turnUnderWay = true;
  swallowed = false;
  matchList.clear();
  shieldList.clear();
  removalIndex = 0;
}

// The new turn waits for the board to stop moving. The done step is called without a test, so it
// must not be empty.
void BaseBubblesMode::scrollToNewTurn(Step done) {
  view->MoveBoard(false, false, 0, CheckIfLowInitRows().occupied, guarded([this, done = std::move(done)] {
                    NewTurn();
                    done();
                  }));
}

// The order matters: the cannon copies the next bubble's look before SetNextBall paints over it,
// or the queued colour would be lost.
void BaseBubblesMode::NewTurn() {
  turnUnderWay = false;
  SetCurrentBall();
  view->GetMyBall()->GetSprite()->setVisible(true);
  SetNextBall();
}

void BaseBubblesMode::OnMoveDownEnded() {
  const bool won = RemoveAdditional();
  NewTurn();
  // NewTurn runs even after a win, to keep the queue in step, but input stays locked.
  if (won) touched = true;
}

void BaseBubblesMode::SetCurrentBall() {
  view->SetCurrentBallCalled();
  Ball* next = view->GetNextBall();
  Ball* afterNext = view->GetSuperSwapIsActive() ? view->GetAfterNextBall() : nullptr;
  // Colours that have left the board are replaced before the slide, because the cannon copies
  // whatever the next bubble shows.
  view->replaceExtinctColor(next);
  slideIntoCannon();
  if (!afterNext) return;

  view->replaceExtinctColor(afterNext);
  // Only now may the next bubble change its look, since slideIntoCannon has already copied the old
  // one.
  next->copyVisualFrom(afterNext);
  next->GetSprite()->runAction(act::sequence(act::place(afterNext->GetPosition()), act::delay(kQueuePause),
                                             act::moveTo(queueTime(kSlideTime), next->GetPosition())));
}

// Unlike SetCurrentBall, it keeps the next bubble's colour even if the board no longer has it,
// because the bonus shots come after the board has dropped.
void BaseBubblesMode::SetCurrentBallMagicShoot() {
  view->SetCurrentBallCalled();
  slideIntoCannon();
}

// The ball objects keep their places in the queue; only the look moves. The shooter's sprite jumps
// to the next bubble's position and size, then slides home, and OnCurrentBallEnds unlocks input at
// the end.
void BaseBubblesMode::slideIntoCannon() {
  Ball* shooter = view->GetMyBall();
  const Ball* next = view->GetNextBall();
  shooter->copyVisualFrom(next);
  view->movedBubbles(shooter);
  shooter->GetSprite()->setPosition(next->GetPosition());
  shooter->runScaleAnimation(next->GetBaseScale() / shooter->GetBaseScale(), kQueuePause);
  shooter->GetSprite()->runAction(
      act::sequence(act::delay(kQueuePause), act::moveTo(queueTime(kSlideTime), view->GetCannonPosition()),
                    act::delay(kUnlockPause), call([this] { OnCurrentBallEnds(); })));
}

void BaseBubblesMode::SetNextBall() {
  refill(view->GetSuperSwapIsActive() ? view->GetAfterNextBall() : view->GetNextBall(), view->GetNewColor());
}

void BaseBubblesMode::SetNextBallMagicShoots() {
  refill(view->GetNextBall(), bonusColor());
}

int BaseBubblesMode::bonusColor() {
  // The cast gives null for a level that isn't random, and its bonus shots then share one fixed
  // colour.
  const auto* random = dynamic_cast<const RandomLevelInitializer*>(level);
  return random ? view->GetNewColorFromLvl(random) : kFirstNormalColor;
}

void BaseBubblesMode::refill(Ball* ball, int color) {
  ball->SetColor(color);
  ball->SetSecondaryColor(kEmpty);
  // The ball object is reused, so it needs a new identity to count as another bubble.
  ball->RenewUID();
  ball->updateSprite();
  ball->GetSprite()->runAction(act::sequence(
      act::delay(kQueuePause), call([ball] { ball->runScaleAnimation(kSeedScale, queueTime(kGrowTime)); })));
}

void BaseBubblesMode::OnCurrentBallEnds() {
  // A slide may end after the game has been decided, and it must not unlock input then.
  if (!gameOver && !boardCleared) touched = false;
}

void BaseBubblesMode::ResumePlay() {
  gameOver = boardCleared = touched = false;
}

// Only a cloud can hold anything up below an empty row, so the scan ends there once it has met them all.
BaseBubblesMode::RowCounts BaseBubblesMode::CheckIfLowInitRows() const {
  RowCounts counts;
  size_t cloudsMet = 0;
  for (const auto& [row, cells] : view->GetBubbles()) {
    // Counts are one past the last row found, so 0 means none. With rows 0 to 4 filled and a cloud
    // in row 9, the scan passes the gap because that cloud is still unmet, and ends with 10.
    // Stopping early relies on rows coming in ascending order.
    const bool afterGap = row > counts.occupied;
    if (afterGap && cloudsMet == view->GetCloudList().size()) break;
    for (const auto& [col, ball] : cells) {
      if (!ball->IsEmpty()) counts.occupied = row + 1;
      if (isNormalColor(ball->GetColor())) counts.normal = row + 1;
      if (ball->GetColor() == kCloud) ++cloudsMet;
    }
  }
  return counts;
}

int BaseBubblesMode::RemainingColors() const {
  return static_cast<int>(view->GetColorCensus().size());
}

bool BaseBubblesMode::isGoalMet() {
  return CheckIfLowInitRows().normal == 0;
}

// With apply false it only answers the question and doesn't end the game.
bool BaseBubblesMode::CheckGameEnd(bool apply) {
  const bool won = isGoalMet();
  if (won && apply) view->OnGameEnd(true, EOnGameEndReason::kWon);
  return won;
}

void BaseBubblesMode::GameIsOver() {
  constexpr int kShakes = 8;
  constexpr float kSwingTime = 0.04f;
  touched = gameOver = true;
  const Vec2 swing(ballWidth() / 4, 0);
  for (Ball* ball : view->GetAllBubbles()) {
    // Ropes are let go first, so that they don't hold on to bubbles about to fall.
    view->GetRopeManager()->BallRemoved(ball);
    const Vec2 place = ball->GetPosition();
    ActionPtr shake =
        act::sequence(act::moveTo(kSwingTime, place - swing), act::moveTo(kSwingTime, place + swing));
    // Eight shakes of two 0.04-second swings last 0.64 seconds. Whether a bubble is empty is
    // checked only after that, so one emptied in the meantime isn't knocked loose.
    ball->GetSprite()->runAction(act::sequence(act::repeat(std::move(shake), kShakes), call([ball] {
                                                 if (!ball->IsEmpty()) knockLoose(ball);
                                               })));
  }
}

bool sort_scores_in_game(const buSFriendsScoreForLevel& a, const buSFriendsScoreForLevel& b) {
  // Highest score first. Equal scores compare false both ways, which std::sort requires of its
  // comparison.
  return a.score > b.score;
}

}  // namespace puzzle
