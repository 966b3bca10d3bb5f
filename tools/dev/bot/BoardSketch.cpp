/*
 * Copies the board into a flat grid of colours and dolls, gives each bubble a worth, and answers
 * what a shot would join, burn or bring down. The constructor fills the grid and then weighs it;
 * the questions asked later leave it unchanged, so many shots can be tried on one sketch. Groups
 * of a colour and support from the top row are found by the same flood over touching cells.
 */
#include "tools/dev/bot/BoardSketch.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedMembers.h"

using namespace puzzle;

namespace dev {
namespace {

// A plain bubble far from every doll is worth 1.
constexpr float kDollWorth = 25;
constexpr float kWorthBesideDoll = 4;
constexpr float kWinWorth = 1000;

float ballWidthsBetween(Cell a, Cell b) {
  return BoardProtocol::GetBallPosAt(a.row, a.col).distance(BoardProtocol::GetBallPosAt(b.row, b.col)) /
         ballWidth();
}

}  // namespace

// The highest row key sets the number of rows, so a board without rows gives a sketch without
// spots.
BoardSketch::BoardSketch(BoardProtocol& board)
    : columns(SharedMembers::getInstance()->columnCount),
      rows(board.GetBubbles().empty() ? 0 : board.GetBubbles().rbegin()->first + 1),
      spots(static_cast<size_t>(rows * columns)) {
  Cells dolls;
  for (const Ball* ball : board.GetAllBubbles()) {
    if (ball->IsEmpty() || !contains(ball->GetCell())) continue;
    const bool holdsDoll = board.GetDollsBubbleManager()->isDoll(ball);
    spots[indexOf(ball->GetCell())] = {ball->GetColor(), ball->GetSecondaryColor(), holdsDoll};
    if (holdsDoll) dolls.push_back(ball->GetCell());
  }
  weighBubbles(dolls);
}

// The nearer a bubble is to a doll, the likelier it is to be in the way.
void BoardSketch::weighBubbles(const Cells& dolls) {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      Spot& spot = spots[indexOf({row, col})];
      if (spot.color == kEmpty) continue;
      float nearest = static_cast<float>(rows + columns);
      for (Cell doll : dolls) nearest = std::min(nearest, ballWidthsBetween({row, col}, doll));
      // One width from a doll a bubble is worth 1 + 4 / 1 = 5, at two widths 3. A doll's own cell
      // is at distance 0, so it must be told apart before the division.
      spot.worth = spot.holdsDoll ? kDollWorth : 1 + kWorthBesideDoll / nearest;
    }
  }
}

bool BoardSketch::contains(Cell cell) const {
  return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < columns;
}

size_t BoardSketch::indexOf(Cell cell) const {
  return static_cast<size_t>(cell.row * columns + cell.col);
}

// The vector is both result and queue: it grows while it is walked, hence the index instead of an
// iterator. A cell is marked before it is judged, so one that is refused is not judged again.
template <class Predicate>
void BoardSketch::flood(Cells& cells, std::vector<char>& seen, Predicate joins) const {
  for (size_t i = 0; i < cells.size(); ++i) {
    for (Cell next : BaseBubblesMode::touchingCells(cells[i])) {
      if (!contains(next) || std::exchange(seen[indexOf(next)], true)) continue;
      if (joins(spots[indexOf(next)])) cells.push_back(next);
    }
  }
}

BoardSketch::Cells BoardSketch::groupAt(Cell landing, int color) const {
  // The landing cell may lie outside the grid, since only its neighbours are looked up. It stays
  // first throughout, which is how it can be taken off at the end.
  Cells group{landing};
  std::vector<char> seen(spots.size());
  flood(group, seen, [color](const Spot& spot) {
    return isPoppableColor(spot.color) &&
           (spot.color == color || spot.secondaryColor == color || spot.color == kMulticolor);
  });
  group.erase(group.begin());
  return group;
}

BoardSketch::Cells BoardSketch::flammableAmong(const Cells& cells) const {
  Cells flammable = cells;
  // Blasts and fireball paths can leave the grid. Those cells must go before the lookup here, and
  // before `worthOfRemoving`, which does not check its cells.
  std::erase_if(flammable, [this](Cell cell) {
    return !contains(cell) || !isPoppableColor(spots[indexOf(cell)].color);
  });
  return flammable;
}

// Removed cells start as seen, so support cannot pass through them. Whatever the flood from the
// top row still reaches stays, and the rest counts as gone. With 30 in all and 22 still hanging
// the result is 8, or 1008 if no doll is among what hangs.
float BoardSketch::worthOfRemoving(const Cells& removed) const {
  std::vector<char> seen(spots.size());
  for (Cell cell : removed) seen[indexOf(cell)] = true;
  Cells hanging;
  for (int col = 0; col < columns && rows > 0; ++col) {
    if (!std::exchange(seen[col], true) && spots[col].color != kEmpty) hanging.push_back({0, col});
  }
  flood(hanging, seen, [](const Spot& spot) { return spot.color != kEmpty; });

  float worth = 0;
  bool dollsStay = false;
  for (const Spot& spot : spots) worth += spot.worth;
  for (Cell cell : hanging) {
    worth -= spots[indexOf(cell)].worth;
    dollsStay |= spots[indexOf(cell)].holdsDoll;
  }
  return dollsStay ? worth : worth + kWinWorth;
}

float BoardSketch::worthAround(Cell cell) const {
  float worth = 0;
  for (Cell next : BaseBubblesMode::touchingCells(cell)) {
    if (contains(next)) worth += spots[indexOf(next)].worth;
  }
  return worth;
}

}  // namespace dev
