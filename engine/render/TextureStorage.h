#pragma once

#include <memory>
#include <vector>

#include "engine/render/TexturePage.h"

namespace engine {

/// A picture's place on a texture page, with premultiplied alpha.
///
/// Beside the picture lie copies of a half, a quarter and an eighth of its size, and the renderer picks one
/// for each shape it draws. That is as smooth as mipmaps, but works for any size, never mixes neighbours on a
/// page, and leaves the card the cheapest sampling there is.
class TextureStorage {
 public:
  /// Null when the picture is too large for the card. Needs a context.
  static std::unique_ptr<TextureStorage> upload(Image image);

  explicit TextureStorage(TexturePage::Place place) : place_(std::move(place)) {}
  ~TextureStorage() { place_.page->release(place_.area); }
  TextureStorage(const TextureStorage&) = delete;
  TextureStorage& operator=(const TextureStorage&) = delete;

  unsigned getGlName() const { return place_.page->getGlName(); }
  bool isOpaque() const { return opaque_; }
  /// The part that is worth drawing; empty for a wholly transparent picture.
  const PixelRect& getVisibleArea() const { return visibleArea_; }

  /// The copy to use when `sourceArea` pixels of the picture land on `screenArea` pixels.
  int chooseCopy(float sourceArea, float screenArea) const;
  /// Where a point of the picture, in its own pixels, lies in that copy.
  Vec2 getTexCoord(int copy, Vec2 pixel) const;

 private:
  void writeWithBorder(const Image& image, const PixelRect& area);

  TexturePage::Place place_;
  std::vector<PixelRect> copies_;  ///< On the page; the first is the picture itself.
  PixelRect visibleArea_;
  bool opaque_ = false;
};

}  // namespace engine
