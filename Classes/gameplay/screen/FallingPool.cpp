/*
 * Recycles bubbles so that a fall does not have to create new ones each time. A bubble goes from
 * hidden spare to lent and back, and the flag in its entry is the record of which it is. Lending
 * takes the first free entry and creates one if there is none; takeBack and reclaimSpent free them
 * again. The level screen calls reclaimSpent after its physics step, when positions are up to
 * date.
 */
#include "Classes/gameplay/screen/FallingPool.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/SharedMembers.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kInitialSpares = 30;

// Spent means either never used, being empty, without physics and without actions, or more than
// one ball width below the screen's origin: at a width of 40, y = -41 is out and y = -40 is not.
bool isSpent(const Ball* ball) {
  if (ball->GetBoard()) return false;  // It dangles from a rope.
  const TrackableSprite* sprite = ball->GetSprite();
  const bool idle = ball->IsEmpty() && !sprite->GetUsePhysics() && !sprite->hasRunningActions();
  return idle || ball->GetWorldPosition().y < -ballWidth();
}

}  // namespace

FallingPool::FallingPool(b2World* world, BubblesNode* home) : world(world), home(home) {
  for (int i = 0; i < kInitialSpares; ++i) addSpare();
}

// The reference holds only until the next spare is added, because the vector may then move its
// elements.
FallingPool::Spare& FallingPool::addSpare() {
  const auto ball = makeRef<Ball>(world, Vec2{}, ballWidth(), kEmpty);
  ball->GetSprite()->setVisible(false);
  home->addBubble(ball);
  return spares.emplace_back(ball, false);
}

/// A bubble that came back early may still carry the call-backs that end a turn, so it is left in peace.
FallingPool::Spare& FallingPool::findFreeSpare() {
  const auto free = std::ranges::find_if(spares, [](const Spare& spare) {
    return !spare.lent && !spare.ball->GetSprite()->hasRunningActions();
  });
  return free == spares.end() ? addSpare() : *free;
}

void FallingPool::lend(int count, BallList& balls) {
  // Bubbles already in the list count: asked for 5 with 3 in it, this lends 2.
  while (std::ssize(balls) < count) {
    Spare& spare = findFreeSpare();
    spare.lent = true;
    spare.ball->restoreSprite();
    spare.ball->GetSprite()->setVisible(true);
    balls.push_back(spare.ball);
  }
}

void FallingPool::takeBack(Ball* ball) {
  const auto spare = std::ranges::find(spares, ball, [](const Spare& each) { return each.ball.get(); });
  // A bubble that is not from this pool is left untouched.
  if (spare == spares.end()) return;
  spare->lent = false;
  ball->stopFalling();
  ball->SetBoard(nullptr);
  ball->setNone();
  ball->GetSprite()->setVisible(false);
}

void FallingPool::reclaimSpent() {
  for (const Spare& spare : spares) {
    if (!spare.lent || !isSpent(spare.ball)) continue;
    // takeBack leaves actions running, and findFreeSpare would pass the bubble over until they
    // ended.
    spare.ball->GetSprite()->stopAllActions();
    takeBack(spare.ball);
    home->addBubble(spare.ball);  // A rope will have moved it to the board.
  }
}

int FallingPool::getLentCount() const {
  return static_cast<int>(std::ranges::count_if(spares, &Spare::lent));
}

}  // namespace puzzle
