/*
 * Keeps a countdown on chosen bubbles and turns a bubble to stone when its number runs out.
 * addTurnBubble creates the number, has the board make it follow the bubble, and stores both label
 * and count under the bubble's id. nextTurn lowers the stored counts and BallRemoved drops the
 * record of a bubble that leaves early, so the id has to stay the same for as long as the bubble
 * counts.
 */
#include "Classes/gameplay/board/TurnBubbleManager.h"

#include <vector>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace puzzle {
namespace {

void shrinkAway(Node* label, float duration) {
  label->runAction(act::sequence(act::scaleTo(duration, 0), act::removeSelf()));
}

}  // namespace

TurnBubbleManager::TurnBubbleManager(Node* parentNode, BoardProtocol* board)
    : parentNode(parentNode), board(board) {}

void TurnBubbleManager::addTurnBubble(Ball* ball, int count) {
  BitmapLabel* label = BitmapLabel::create(std::to_string(count), "title_font-export.fnt");
  label->setTag(ball->GetUID());
  label->scaleToHeight(ball->GetSprite()->getBoundingBox().size.height * 0.8f);
  parentNode->addChild(label);
  board->addFollower(ball, label, /*removeOnExplode=*/true, /*removeOnFall=*/false);
  counters[ball->GetUID()] = {label, count};
}

bool TurnBubbleManager::isTurnBubble(const Ball* ball) const {
  return counters.contains(ball->GetUID());
}

int TurnBubbleManager::GetTurnsLeft(const Ball* ball) const {
  return isTurnBubble(ball) ? counters.at(ball->GetUID()).count : 0;
}

void TurnBubbleManager::nextTurn() {
  bool counted = false;
  bool petrified = false;
  std::vector<int> runOut;
  for (auto& [uid, counter] : counters) {
    Ball* ball = board->getBallFromUID(uid);
    // A bubble the board no longer knows passes this test, so its number still counts down and its
    // record is dropped at 0.
    if (ball && !isCounting(ball)) continue;
    counted = true;
    counter.label->setString(std::to_string(--counter.count));
    if (counter.count > 0) continue;
    // Erasing here would invalidate the iterator of the running loop, so the ids are gathered and
    // erased after it.
    runOut.push_back(uid);
    // One whose bubble has gone leaves its number where it is.
    if (!ball) continue;
    turnToStone(ball, counter.label);
    petrified = true;
  }
  // Only those that have just counted out: one that starts at 0 out of view keeps it until it counts.
  for (int uid : runOut) counters.erase(uid);

  const SharedFiles& files = *SharedFiles::getInstance();
  // One sound serves the whole turn: stone wins over counting, and a turn in which nothing counted
  // is silent.
  if (counted) playSound(petrified ? files.GetStoneFormSound() : files.GetNumberBubbleSound());
}

bool TurnBubbleManager::isCounting(const Ball* ball) const {
  return board->IsInView(ball) && board->GetArmorBubbleManager()->GetArmor(ball) == 0;
}

void TurnBubbleManager::turnToStone(Ball* ball, BitmapLabel* label) {
  // The id is kept, because stopFollower below looks the label up by it.
  ball->setNone(/*newUID=*/false);
  ball->SetColor(kStone);
  ball->updateSprite();
  shrinkAway(label, 0.2f);
  board->stopFollower(ball->GetUID(), label);
}

void TurnBubbleManager::BallRemoved(Ball* ball) {
  // For a bubble that does not count, extract gives an empty handle and nothing happens. Otherwise
  // the handle keeps the label referenced until its shrinking has started.
  if (const auto record = counters.extract(ball->GetUID())) shrinkAway(record.mapped().label, 0.08f);
}

}  // namespace puzzle
