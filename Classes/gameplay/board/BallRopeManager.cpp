#include "Classes/gameplay/board/BallRopeManager.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr float kFreedRopeSeconds = 30;

}  // namespace

BallRopeManager::BallRopeManager(b2World* world, Node* ropeNode, Node* tieNode, BoardProtocol* board)
    : world(world), ropeNode(ropeNode), tieNode(tieNode), board(board) {}

void BallRopeManager::addRope(Ball* a, Ball* b) {
  BallRope* rope =
      ropes.emplace_back(std::make_unique<BallRope>(world, a, b, ropeNode, tieNode, board)).get();
  ropesByBubble[a->GetUID()].push_back(rope);
  ropesByBubble[b->GetUID()].push_back(rope);
}

const std::vector<BallRope*>& BallRopeManager::GetRopesForBall(const Ball* ball) const {
  const auto entry = ropesByBubble.find(ball->GetUID());
  return entry == ropesByBubble.end() ? empty_vec : entry->second;
}

std::vector<Ball*> BallRopeManager::GetDanglingBubbles() const {
  std::vector<Ball*> dangling;
  for (const auto& rope : ropes) std::ranges::copy(rope->GetLoads(), std::back_inserter(dangling));
  std::erase(dangling, nullptr);
  return dangling;
}

BallRope* BallRopeManager::BallShouldFall(Ball* ball) {
  BallRope* holder = nullptr;
  // A rope with both ends on this bubble is listed twice: its first entry holds the bubble and its second
  // lets the rope go with it, as nothing is left to hold it up.
  for (BallRope* rope : GetRopesForBall(ball)) {
    if (!rope) continue;
    if (holder) {
      cut(rope);
    } else {
      holder = rope;
      holder->BallShouldFall(ball);
    }
  }
  return holder;
}

void BallRopeManager::BallRemoved(Ball* ball) {
  for (BallRope* rope : GetRopesForBall(ball)) {
    if (rope) cut(rope);
  }
}

void BallRopeManager::cut(BallRope* rope) {
  rope->DestroyRope();
  FreeRope(rope);
}

void BallRopeManager::FreeRope(BallRope* rope) {
  const auto isThisRope = [rope](const auto& owned) { return owned.get() == rope; };
  if (std::ranges::none_of(ropes, isThisRope)) return;
  for (auto& [uid, list] : ropesByBubble) std::ranges::replace(list, rope, nullptr);
  for (Ball* load : rope->TakeLoads()) {
    if (load) FreeRopeBubbles(load);
  }
  // Deleting a rope removes its ties and so stops this, should the manager go first.
  rope->GetTieA()->runAction(act::sequence(
      act::delay(kFreedRopeSeconds), act::call([this, isThisRope] { std::erase_if(ropes, isThisRope); })));
}

void BallRopeManager::PlaceRiders() {
  for (const auto& rope : ropes) rope->PlaceRiders();
}

void BallRopeManager::FreeRopeBubbles(Ball* ball) {
  DollsBubbleManager* dolls = board->GetDollsBubbleManager();
  if (isAvatarColor(ball->GetColor())) {
    rules->HandleAvatarFalling(ball);
  } else if (dolls->isDoll(ball)) {
    dolls->BallRemoved(ball);
    rules->AnimateBabyFall(ball);
  }
  // Or its number would hang in the air, and in time turn a bubble of the pool to stone.
  board->GetTurnBubbleManager()->BallRemoved(ball);
  ball->SetBoard(nullptr);
}

}  // namespace puzzle
