/*
 * Rates the directions in which the cannon can shoot and picks the best or the worst. The
 * constructor traces each whole degree once and keeps one angle for each cell reached; plain shots
 * and bombs are then rated by those cells on the sketch. A fireball is rated by the cells it
 * crosses instead, so it is tried at each degree.
 */
#include "tools/dev/bot/ShotPlanner.h"

#include <algorithm>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedMembers.h"

using namespace puzzle;

namespace dev {
namespace {

// Whole degrees are about as fine as a finger can aim.
constexpr int kWidestAngle = static_cast<int>(BaseBubblesMode::kFiringLimit) - 1;
constexpr int kBombRadius = 2;

// A shot that pops nothing is worth something if it makes a pair, and costs by what it covers.
constexpr float kPairWorth = 0.5f;
constexpr float kCoverCost = 0.01f;

engine::Vec2 muzzleOf(const BoardProtocol& board) {
  return board.GetBubblesNode()->convertToNodeSpace(board.GetCannonPosition());
}

// Without any shots this gives angle 0 and worth 0.
ShotPlanner::Shot bestOf(const std::vector<ShotPlanner::Shot>& shots) {
  return shots.empty() ? ShotPlanner::Shot{} : std::ranges::max(shots, {}, &ShotPlanner::Shot::worth);
}

}  // namespace

ShotPlanner::ShotPlanner(BaseBubblesModeProtocol& screen) : screen(screen), sketch(screen) {
  findLandings();
}

// Of the angles that lead to one cell, it keeps the middle of the widest run, as a careful player would.
void ShotPlanner::findLandings() {
  std::map<Cell, int> widestRuns;
  Cell previous = kNoCell;
  int run = 0;
  for (int angle = -kWidestAngle; angle <= kWidestAngle; ++angle) {
    BubblesAlgorithm::TracePath(&screen, nullptr, angle, muzzleOf(screen));
    // The tracer leaves its answer in shared state, so it must be read before the next trace.
    const Cell landing = SharedMembers::getInstance()->landingCell;
    run = landing == std::exchange(previous, landing) ? run + 1 : 1;
    if (run <= widestRuns[landing]) continue;
    widestRuns[landing] = run;
    // If 10 to 14 degrees reach one cell, the run is 5 at 14 degrees, and 14 - 5 / 2 = 12 is kept.
    // The angle moves along while the run grows. A later run of the same width does not replace
    // it.
    landings[landing] = static_cast<float>(angle - run / 2);
  }
}

float ShotPlanner::worthOfShot(Cell landing, int color) const {
  const BoardSketch::Cells group = sketch.groupAt(landing, color);
  // The shot itself counts towards the group, hence the 1. Short of a full group, a pair rates at
  // least 0.5, while a shot that joins nothing beside neighbours worth 9 rates -0.09.
  if (group.size() + 1 >= BaseBubblesMode::kMinGroup) return sketch.worthOfRemoving(group);
  return group.empty() ? -kCoverCost * sketch.worthAround(landing)
                       : kPairWorth + kCoverCost * sketch.worthOfRemoving(group);
}

std::vector<ShotPlanner::Shot> ShotPlanner::rateShots(int color) const {
  std::vector<Shot> shots;
  for (const auto& [landing, angle] : landings) shots.push_back({angle, worthOfShot(landing, color)});
  return shots;
}

ShotPlanner::Shot ShotPlanner::bestShot(int color) const {
  return bestOf(rateShots(color));
}

ShotPlanner::Shot ShotPlanner::worstShot(int color) const {
  // The minimum needs at least one shot. The first angle traced always records a landing, so there
  // is one.
  return std::ranges::min(rateShots(color), {}, &Shot::worth);
}

ShotPlanner::Shot ShotPlanner::bestBomb() const {
  std::vector<Shot> shots;
  for (const auto& [landing, angle] : landings) {
    const auto blast = BaseBubblesMode::GetCloseBubblesIndices(landing.row, landing.col, kBombRadius);
    shots.push_back({angle, sketch.worthOfRemoving(sketch.flammableAmong(blast))});
  }
  return bestOf(shots);
}

ShotPlanner::Shot ShotPlanner::bestFireball() const {
  std::vector<Shot> shots;
  for (int degrees = -kWidestAngle; degrees <= kWidestAngle; ++degrees) {
    const auto angle = static_cast<float>(degrees);
    shots.push_back({angle, sketch.worthOfRemoving(sketch.flammableAmong(cellsCrossedByFireball(angle)))});
  }
  return bestOf(shots);
}

BoardSketch::Cells ShotPlanner::cellsCrossedByFireball(float angle) const {
  BoardSketch::Cells cells;
  // The algorithm itself remembers the direction and position between steps, so nothing else may
  // trace a path during this loop. Several steps can name the same cell, which does not count
  // twice, because `worthOfRemoving` only marks cells.
  BubblesAlgorithm::CreateDeltas(angle, muzzleOf(screen));
  for (engine::Vec2 point = muzzleOf(screen); BubblesAlgorithm::IsOverBoard(point);) {
    point = BubblesAlgorithm::TakeStep();
    cells.push_back(BubblesAlgorithm::CellAhead(point));
  }
  return cells;
}

}  // namespace dev
