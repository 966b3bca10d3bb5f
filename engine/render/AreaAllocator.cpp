/*
 * Keeps one bit for each cell, set while the cell is taken. Allocating looks for a free run of
 * columns through a band of rows and flips its bits; releasing flips the same bits back.
 */
#include "engine/render/AreaAllocator.h"

namespace engine {

// Rounds down, so a margin narrower than a cell is never handed out: a width of 100 gives 6
// columns.
AreaAllocator::AreaAllocator(int width, int height)
    : columns_(width / kCellSide), taken_(height / kCellSide) {}

std::optional<PixelRect> AreaAllocator::allocate(int width, int height) {
  const int rows = toCells(height);
  for (int top = 0; top + rows <= static_cast<int>(taken_.size()); ++top) {
    // A column counts as free only if it is free in each row of the band.
    Row taken;
    for (int row = top; row < top + rows; ++row) taken |= taken_[row];
    if (const std::optional<int> left = findGap(taken, toCells(width))) {
      // The area keeps the size asked for but occupies whole cells: 20 by 20 pixels take 2 by 2
      // cells.
      const PixelRect area{*left * kCellSide, top * kCellSide, width, height};
      toggle(area);
      return area;
    }
  }
  return {};
}

// Needs an area just as allocate returned it, and once only, for flipping free cells would mark
// them taken.
void AreaAllocator::release(const PixelRect& area) {
  toggle(area);
}

int AreaAllocator::getFreeArea() const {
  int cells = 0;
  for (const Row& row : taken_) cells += columns_ - static_cast<int>(row.count());
  return cells * kCellSide * kCellSide;
}

std::optional<int> AreaAllocator::findGap(const Row& taken, int length) const {
  int run = 0;
  for (int column = 0; column < columns_; ++column) {
    run = taken[column] ? 0 : run + 1;
    if (run == length) return column + 1 - length;
  }
  return {};
}

void AreaAllocator::toggle(const PixelRect& area) {
  Row cells;
  for (int column = 0; column < toCells(area.width); ++column) cells.set(area.x / kCellSide + column);
  for (int row = 0; row < toCells(area.height); ++row) taken_[area.y / kCellSide + row] ^= cells;
}

}  // namespace engine
