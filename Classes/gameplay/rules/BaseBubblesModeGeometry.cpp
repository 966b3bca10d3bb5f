// Which cells surround a cell. The order of each list decides the order in which a blast takes its victims.

#include <span>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "engine/core/Log.h"

namespace puzzle {
namespace {

constexpr int kCellsInRow = 11;

// Offsets from a cell, by the parity of its row.
constexpr Cell kRadius1[2][6] = {
    {{0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {1, -1}, {1, 0}},
    {{0, -1}, {0, 1}, {-1, 0}, {-1, 1}, {1, 0}, {1, 1}},
};
// clang-format off
constexpr Cell kRadius2[2][18] = {
    {{0, -1}, {0, 1}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1},
     {-1, -1}, {-1, 0}, {1, -1}, {1, 0}, {-1, -2}, {1, -2}, {-1, 1}, {1, 1}},
    {{0, -1}, {0, 1}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1},
     {-1, 0}, {-1, 1}, {1, 0}, {1, 1}, {-1, 2}, {1, 2}, {-1, -1}, {1, -1}},
};
// clang-format on

// Clockwise from the west corner, as steps from an even row.
constexpr Cell kRingSides[] = {{-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

void appendRing(std::vector<Cell>& cells, Cell center, int radius) {
  Cell cell{center.row, center.col - radius};
  for (Cell side : kRingSides) {
    for (int i = 0; i < radius; ++i) {
      const int shift = side.row != 0 && cell.inOddRow() ? 1 : 0;
      cell = {cell.row + side.row, cell.col + side.col + shift};
      cells.push_back(cell);
    }
  }
}

void appendOffsets(std::vector<Cell>& cells, Cell center, std::span<const Cell> offsets) {
  for (Cell offset : offsets) cells.push_back({center.row + offset.row, center.col + offset.col});
}

}  // namespace

std::vector<Cell> BaseBubblesMode::GetCloseBubblesIndices(int row, int col, int radius) {
  const Cell center{row, col};
  std::vector<Cell> cells;
  cells.reserve(3 * radius * (radius + 1));
  for (int ring = radius; ring > 2; --ring) appendRing(cells, center, ring);
  if (radius == 1) {
    appendOffsets(cells, center, kRadius1[center.inOddRow()]);
  } else {
    appendOffsets(cells, center, kRadius2[center.inOddRow()]);
  }
  return cells;
}

std::vector<Cell> BaseBubblesMode::GetRowBubblesIndices(int row, int radius) {
  if (radius < 1) engine::logError("Not Supported");
  std::vector<Cell> cells;
  for (int col = 0; radius == 1 && col < kCellsInRow; ++col) cells.push_back({row, col});
  return cells;
}

std::array<Cell, 6> BaseBubblesMode::touchingCells(Cell cell) {
  const auto [row, col] = cell;
  const int diagonal = cell.inOddRow() ? col + 1 : col - 1;
  return {{{row - 1, col},
           {row - 1, diagonal},
           {row + 1, col},
           {row + 1, diagonal},
           {row, col - 1},
           {row, col + 1}}};
}

BallList BaseBubblesMode::bubblesAround(Cell cell, int radius) const {
  BallList balls;
  for (Cell near : GetCloseBubblesIndices(cell.row, cell.col, radius)) {
    if (Ball* ball = view->GetBubbleAtIndex(near)) balls.push_back(ball);
  }
  return balls;
}

bool sort_by_row(const Ball* a, const Ball* b) {
  return a->GetRow() < b->GetRow();
}

}  // namespace puzzle
