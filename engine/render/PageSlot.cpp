/*
 * Copies an image onto a texture page inside a ring of repeated edge pixels, and reads it back
 * without the ring. store() claims the room before write() fills it, and the slot's destructor
 * releases it.
 */
#include "engine/render/PageSlot.h"

#include <algorithm>

namespace engine {

std::unique_ptr<PageSlot> PageSlot::store(const Image& image) {
  const auto place = TexturePage::allocate(image.getWidth() + 2 * kBorder, image.getHeight() + 2 * kBorder);
  if (!place) return nullptr;
  auto slot = std::make_unique<PageSlot>(*place);
  slot->write(image);
  return slot;
}

void PageSlot::write(const Image& image) {
  // In bands, so that a large picture is never in memory twice.
  constexpr int kBandRows = 64;
  const PixelRect& area = place_.area;
  for (int top = 0; top < area.height; top += kBandRows) {
    // The last band takes the rows that are left: a height of 130 goes in as 64, 64 and 2.
    Image band(area.width, std::min(kBandRows, area.height - top));
    for (int y = 0; y < band.getHeight(); ++y) {
      // Clamping makes rows 0 and 1 of the area both copies of the image's row 0.
      const Color* row = &image.at(0, std::clamp(top + y - kBorder, 0, image.getHeight() - 1));
      Color* out = std::fill_n(&band.at(0, y), kBorder, row[0]);
      out = std::copy_n(row, image.getWidth(), out);
      std::fill_n(out, kBorder, row[image.getWidth() - 1]);
    }
    place_.page->write(band, area.x, area.y + top);
  }
}

Image PageSlot::read() const {
  const auto [x, y, width, height] = place_.area;
  return place_.page->read({x + kBorder, y + kBorder, width - 2 * kBorder, height - 2 * kBorder});
}

}  // namespace engine
