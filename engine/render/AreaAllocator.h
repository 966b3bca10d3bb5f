#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

/// Hands out rectangles of a page and takes them back in any order. It keeps a map of coarse cells, so freed
/// neighbours merge by themselves.
class AreaAllocator {
 public:
  static constexpr int kMaxWidth = 4096;

  AreaAllocator(int width, int height);

  /// The topmost, then leftmost, free place; nothing when there is none.
  std::optional<PixelRect> allocate(int width, int height);
  void release(const PixelRect& area);
  /// In pixels, however scattered.
  int getFreeArea() const;

 private:
  static constexpr int kCellSide = 16;
  using Row = std::bitset<kMaxWidth / kCellSide>;

  static int toCells(int pixels) { return (pixels + kCellSide - 1) / kCellSide; }
  std::optional<int> findGap(const Row& taken, int length) const;
  void toggle(const PixelRect& area);

  int columns_;
  std::vector<Row> taken_;
};

}  // namespace engine
