/*
 * Traces a shot by advancing a point in small steps until it lands. TracePath derives the step
 * from the angle, then has CalculateMove follow one straight stretch at a time and turns the step
 * round after a bounce. The point, the step, the bounce flags and the result live in
 * SharedMembers, so a new trace overwrites the last one, and callers must read the landing cell
 * and point before that.
 */
#include "Classes/gameplay/rules/BubblesAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedMembers.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr double kStepLength = 6;  // Points along the dominant axis.
constexpr float kFlightSecondsPerBallWidth = 0.0012f * 24;
// In ball widths: how far a shot's centre may pass the outermost columns, and how near a bubble.
constexpr double kWallSlack = 1.0 / 6;
constexpr float kBrushDistance = 0.7f;

constexpr Cell kNowhere{-1, -1};

bool isOccupied(const Ball* ball) {
  return ball && ball->GetColor() > kEmpty;
}

// One straight stretch of the path.
class Segment {
 public:
  Segment(BoardProtocol* board, const BaseBubblesMode* mode)
      : board(board),
        mode(mode),
        ceilingY(board->GetBubblesNode()->convertToNodeSpace({0, path.boardTopY + path.ballWidth}).y),
        cannonY(board->GetBubblesNode()->convertToNodeSpace(board->GetCannonPosition()).y) {}

  Vec2 trace() {
    path.turretCaptured = false;
    for (;;) {
      const Vec2 point = BubblesAlgorithm::TakeStep();
      // The walls are tested before the cells. When a shot lands, this call has just cleared both
      // bounce flags, which is what ends the loop in TracePath.
      if (bounces(point)) return point;
      const Cell cell = cellOnBoard(point);
      if (const std::optional<Cell> landing = stopsIn(cell, point)) {
        path.landingCell = *landing;
        path.landingPoint = BoardProtocol::GetBallPosAt(landing->row, landing->col);
        const Cell reached = path.turretCaptured ? cell : *landing;
        return reached.row == 0 ? Vec2(point.x, path.boardTopY) : point;
      }
      // Remembers the last free cell, where the shot lands if the next one is occupied. Being in
      // SharedMembers it outlives a bounce, while `previous` starts afresh with each stretch.
      path.pathRow = cell.row;
      path.pathColumn = cell.col;
      previous = cell;
    }
  }

 private:
  // Only a point on its way out is reflected: one that is still outside after a bounce must be let back in.
  bool bounces(Vec2 point) {
    // With a ball width of 60 the centre may go 10 past the outermost column. A negative stepY
    // means the shot is rising. A point beyond both wall and ceiling is reflected off the wall
    // alone.
    const double slack = path.ballWidth * kWallSlack;
    path.bouncedOffWall = path.stepX > 0 ? point.x >= path.boardRightX + slack
                                         : path.stepX < 0 && point.x <= path.boardLeftX - slack;
    path.bouncedOffCeiling = !path.bouncedOffWall && path.stepY < 0 && point.y >= ceilingY;
    return path.bouncedOffWall || path.bouncedOffCeiling;
  }

  Cell cellOnBoard(Vec2 point) const {
    const Cell cell = BubblesAlgorithm::CellAhead(point);
    return {std::max(cell.row, 0), std::clamp(cell.col, 0, path.columnCount - 1)};
  }

  std::optional<Cell> stopsIn(Cell cell, Vec2 point) {
    if (point.y < cannonY) {
      path.pathBelowCannon = true;
      return cell;
    }
    // A captured shot lands in the previous cell, which it has passed through and which is
    // therefore free.
    if (mode && isCaptured(cell)) return previous;
    if (isOccupied(board->GetBubbleAtIndex(cell))) return Cell{path.pathRow, path.pathColumn};
    if (cell.row == 0 || brushesRowAbove(cell, point)) return cell;
    return std::nullopt;
  }

  bool isCaptured(Cell cell) {
    // Both are kNowhere on the first step of a stretch, so no turret is asked until a cell has
    // been passed.
    if (previous == lastExamined) return false;
    for (const Ball* turret : board->GetTurretList()) {
      if (!guards(turret, previous)) continue;
      path.turretCaptured = true;
      path.turretCell = turret->GetCell();
    }
    lastExamined = {previous.row, cell.col};
    return path.turretCaptured;
  }

  bool guards(const Ball* turret, Cell cell) const {
    if (turret->GetTurretRadius() <= 0 || turret->GetColor() != mode->GetShooterColor()) return false;
    const std::vector<Cell> range = BaseBubblesMode::GetCloseBubblesIndices(
        turret->GetRow(), turret->GetColumn(), turret->GetTurretRadius());
    return std::ranges::find(range, cell) != range.end();
  }

  // Only a bubble that is away from its cell, such as a winged one in flight, can be this near.
  bool brushesRowAbove(Cell cell, Vec2 point) const {
    const auto brushes = [&](int col) {
      const Ball* ball = board->GetBubbleAtIndex(cell.row - 1, col);
      return isOccupied(ball) && ball->GetPosition().distance(point) < kBrushDistance * path.ballWidth;
    };
    return brushes(cell.col) || (cell.inOddRow() && brushes(cell.col - 1));
  }

  // Must stay declared ahead of ceilingY and cannonY: members are initialised in the order of
  // declaration, and ceilingY is computed from it.
  SharedMembers& path = *SharedMembers::getInstance();
  BoardProtocol* board;
  const BaseBubblesMode* mode;
  float ceilingY;
  float cannonY;
  Cell previous = kNowhere;
  Cell lastExamined = kNowhere;
};

}  // namespace

BubblesAlgorithm::Path BubblesAlgorithm::TracePath(BoardProtocol* board, const BaseBubblesMode* mode,
                                                   double angle, Vec2 start) {
  SharedMembers* path = SharedMembers::getInstance();
  path->pathBelowCannon = false;
  path->pathRow = path->pathColumn = 0;
  CreateDeltas(angle, start);

  Path points{start};
  do {
    points.push_back(CalculateMove(board, mode));
    if (path->bouncedOffWall) path->stepX = -path->stepX;
    if (path->bouncedOffCeiling) path->stepY = -path->stepY;
    if (path->bouncedOffWall || path->bouncedOffCeiling) path->aimSlope = -path->aimSlope;
  } while (path->bouncedOffWall || path->bouncedOffCeiling);
  return points;
}

void BubblesAlgorithm::CreateDeltas(double angle, Vec2 start) {
  SharedMembers* path = SharedMembers::getInstance();
  const double slope = std::tan(angle * std::numbers::pi / 180);
  const bool steep = std::abs(angle) < 45;
  // The dominant axis moves by 6 per step and the other in proportion: 30 degrees gives (3.46,
  // -6), and -60 gives (-6, -3.46). TakeStep subtracts stepY, so negative is up.
  path->stepX = steep ? kStepLength * slope : std::copysign(kStepLength, angle);
  path->stepY = steep ? -kStepLength : -kStepLength / std::abs(slope);
  path->aimSlope = 1 / slope;
  path->pathX = start.x;
  path->pathY = start.y;
}

Vec2 BubblesAlgorithm::TakeStep() {
  SharedMembers* path = SharedMembers::getInstance();
  path->pathX = static_cast<float>(path->pathX + path->stepX);
  path->pathY = static_cast<float>(path->pathY - path->stepY);
  return {path->pathX, path->pathY};
}

Vec2 BubblesAlgorithm::CalculateMove(BoardProtocol* board, const BaseBubblesMode* mode) {
  return Segment(board, mode).trace();
}

Cell BubblesAlgorithm::CellAhead(Vec2 point) {
  const SharedMembers* layout = SharedMembers::getInstance();
  const double width = layout->ballWidth;
  Cell cell;
  cell.row = static_cast<int>((layout->boardTopY - (point.y + width / 2)) / (width * kRowSpacing) + 0.5);
  // Odd rows are shifted by half a width, so the row has to be known first. With a width of 60 and
  // the left edge at 0, an x of 100 gives column 2 in an even row and 1 in an odd one. The result
  // may lie off the board; cellOnBoard limits it.
  const double shift = cell.inOddRow() ? width / 2 : 0;
  cell.col = static_cast<int>((point.x - layout->boardLeftX - shift) / width + 0.5);
  return cell;
}

bool BubblesAlgorithm::IsOverBoard(Vec2 point) {
  const SharedMembers* layout = SharedMembers::getInstance();
  // A width of 60 allows 20 beyond either side. There is no lower bound.
  const double margin = layout->ballWidth / 3;
  return point.y < layout->boardTopY + layout->ballWidth / 2 && point.x >= layout->boardLeftX - margin &&
         point.x <= layout->boardRightX + margin;
}

float BubblesAlgorithm::FlightTime(Vec2 from, Vec2 to) {
  // Distance is counted in ball widths, so the pace looks the same at any board scale: ten widths
  // take 0.288 seconds.
  return from.distance(to) / ballWidth() * kFlightSecondsPerBallWidth;
}

}  // namespace puzzle
