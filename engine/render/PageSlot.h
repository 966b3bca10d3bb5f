#pragma once

#include <memory>

#include "engine/render/TexturePage.h"

namespace engine {

/// Owns the room that one image takes on a texture page. The image is ringed by its own edge pixels, so that
/// sampling at its edge never reaches a neighbour.
class PageSlot {
 public:
  /// Null when the image is too large for the card. Needs a context.
  static std::unique_ptr<PageSlot> store(const Image& image);

  explicit PageSlot(TexturePage::Place place) : place_(std::move(place)) {}
  ~PageSlot() { place_.page->release(place_.area); }
  PageSlot(const PageSlot&) = delete;
  PageSlot& operator=(const PageSlot&) = delete;

  Image read() const;

  unsigned getGlName() const { return place_.page->getGlName(); }
  /// Where a point of the image, in its own pixels, lies on the page.
  Vec2 getTexCoord(Vec2 pixel) const {
    return place_.page->toTexCoord(pixel + Vec2(place_.area.x + kBorder, place_.area.y + kBorder));
  }

 private:
  static constexpr int kBorder = 1;

  void write(const Image& image);

  TexturePage::Place place_;
};

}  // namespace engine
