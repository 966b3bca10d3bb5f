// Water. It flows along rows and columns only, not to all six neighbours of a bubble.

#include <algorithm>
#include <array>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedFiles.h"

namespace puzzle {
namespace {

constexpr int kNoGroup = -1;

// In the order in which water prefers them: right, left, down, up.
std::array<Cell, 4> flowTargets(Cell from) {
  return {{{from.row, from.col + 1},
           {from.row, from.col - 1},
           {from.row + 1, from.col},
           {from.row - 1, from.col}}};
}

bool isWet(const Ball* ball) {
  return ball->GetSpreadingType() != Ball::kNotSpreading;
}

}  // namespace

void BaseBubblesMode::AfterBubblesLoaded() {
  // Seeds that touch form one pool under the UID of the first seed that reaches them. For a later
  // seed of that pool joinPool returns at once.
  for (const Ball* seed : view->GetSpreadingList()) joinPool(seed, seed);
}

void BaseBubblesMode::joinPool(const Ball* ball, const Ball* seed) {
  // The emplace both records the bubble and ends the recursion at one already recorded. CanSpread
  // lets dry bubbles through as well, hence the test for water first.
  if (!isWet(ball) || !spreadingGroups.emplace(ball->GetUID(), seed->GetUID()).second) return;
  for (Cell cell : flowTargets(ball->GetCell())) {
    if (CanSpread(seed->GetSpreadingType(), cell)) joinPool(view->GetBubbleAtIndex(cell), seed);
  }
}

bool BaseBubblesMode::CanSpread(int type, Cell cell) const {
  const Ball* ball = view->GetBubbleAtIndex(cell);
  // Water of the same type counts as passable, so that a search can cross its own pool. Water of
  // another type blocks the way, as does a cell without a bubble.
  return ball && (!isWet(ball) || ball->GetSpreadingType() == type) && isNormalColor(ball->GetColor()) &&
         !ball->GetIsSnow();
}

int BaseBubblesMode::groupOf(const Ball* ball) const {
  const auto entry = spreadingGroups.find(ball->GetUID());
  return entry == spreadingGroups.end() ? kNoGroup : entry->second;
}

void BaseBubblesMode::SpreadSeeds() {
  std::set<int> grownGroups;
  const BallList seeds = view->GetSpreadingList();  // A copy: the list grows.
  for (Ball* seed : seeds) {
    // A pool gains at most one bubble per call. If the first of three seeds in a pool soaks a
    // neighbour, its group enters grownGroups, and the other two are dropped at their first pop
    // and get null.
    Ball* soaked = view->IsInView(seed) ? findBubbleToSoak(seed, grownGroups) : nullptr;
    if (!soaked) continue;
    spreadingGroups[soaked->GetUID()] = groupOf(seed);
    grownGroups.insert(groupOf(seed));
    soaked->SetSpreadingType(seed->GetSpreadingType());
    runParticlesAt(soaked, SharedFiles::getInstance()->GetWaterSplashParticle());
  }
}

// Searches through the seed's pool with a stack for each direction, always taking from the most preferred.
Ball* BaseBubblesMode::findBubbleToSoak(Ball* seed, const std::set<int>& grownGroups) const {
  std::array<BallList, 4> stacks{BallList{seed}};
  std::set<const Ball*> visited;
  for (;;) {
    // The first stack holds the cells to the right. If the right neighbour is wet and the left one
    // dry, the left one waits while the search goes on from the right one, so a dry bubble further
    // right is soaked first.
    const auto stack = std::ranges::find_if(stacks, [](const BallList& balls) { return !balls.empty(); });
    if (stack == stacks.end()) return nullptr;
    Ball* ball = stack->back();
    stack->pop_back();
    if (grownGroups.contains(groupOf(ball)) || !visited.insert(ball).second) continue;
    if (!isWet(ball)) return ball;

    const std::array<Cell, 4> targets = flowTargets(ball->GetCell());
    for (size_t direction = 0; direction < targets.size(); ++direction) {
      if (!CanSpread(seed->GetSpreadingType(), targets[direction])) continue;
      stacks[direction].push_back(view->GetBubbleAtIndex(targets[direction]));
    }
  }
}

}  // namespace puzzle
