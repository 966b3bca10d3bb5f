#pragma once

#include <memory>
#include <optional>

#include "engine/render/AreaAllocator.h"
#include "engine/render/Image.h"

namespace engine {

/// One GL texture. Small pictures share pages, so that drawing one after another needs no new draw call;
/// a large picture has a page to itself. A page lives as long as the pictures on it.
class TexturePage {
 public:
  struct Place {
    std::shared_ptr<TexturePage> page;
    PixelRect area;
  };

  /// Finds room, opening a page if need be; nothing when the card cannot hold that size. Needs a context.
  static std::optional<Place> allocate(int width, int height);
  void release(const PixelRect& area);

  TexturePage(int width, int height);
  ~TexturePage();
  TexturePage(const TexturePage&) = delete;
  TexturePage& operator=(const TexturePage&) = delete;

  void write(const Image& pixels, int x, int y);
  Image read(const PixelRect& area) const;

  unsigned getGlName() const { return glName_; }
  /// From pixels to the fractions that GL samples by.
  Vec2 toTexCoord(Vec2 pixel) const { return {pixel.x / width_, pixel.y / height_}; }

 private:
  std::optional<PixelRect> share(int width, int height);

  int width_;
  int height_;
  unsigned glName_ = 0;
  std::optional<AreaAllocator> sharedSpace_;
};

}  // namespace engine
