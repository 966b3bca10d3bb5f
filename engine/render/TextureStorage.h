#pragma once

#include <memory>
#include <vector>

#include "engine/render/PageSlot.h"

namespace engine {

/// A picture on the graphics card, with premultiplied alpha.
///
/// When it is first drawn much smaller than it is, it gets copies of a half, a quarter or an eighth of its
/// size, and the renderer picks one for each shape. That is as smooth as mipmaps, but works for any size,
/// never mixes neighbours on a page, costs no memory until needed, and leaves the card the cheapest sampling
/// there is.
class TextureStorage {
 public:
  struct Copy {
    const PageSlot& slot;
    float scale;

    /// From the pixels of the full-size picture.
    Vec2 getTexCoord(Vec2 pixel) const { return slot.getTexCoord(pixel * scale); }
  };

  /// Null when the picture is too large for the card. Needs a context.
  static std::unique_ptr<TextureStorage> upload(Image image);

  bool isOpaque() const { return opaque_; }
  /// The part that is worth drawing; empty for a wholly transparent picture.
  const PixelRect& getVisibleArea() const { return visibleArea_; }

  /// The copy to use when `sourceArea` pixels of the picture land on `screenArea` pixels.
  Copy getCopy(float sourceArea, float screenArea);

 private:
  std::vector<std::unique_ptr<PageSlot>> copies_;  ///< The first is the picture itself.
  PixelRect visibleArea_;
  bool opaque_ = false;
};

}  // namespace engine
