#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture (in pixels from its top-left corner). Keeps the texture alive.
class SpriteFrame : public Ref {
 public:
  /// All of a picture file, or a part of it. A missing file gives a frame that draws nothing.
  static SpriteFrame* create(const std::string& file);
  static SpriteFrame* create(const std::string& file, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
  /// A frame whose transparent margins were cut off: `rect` covers `pictureRect`, which is measured from the
  /// bottom-left corner of a picture of `fullSize`.
  static SpriteFrame* createTrimmed(Texture* texture, const Rect& rect, const Rect& pictureRect,
                                    Size fullSize);

  SpriteFrame(Texture* texture, const Rect& rect, const Rect& pictureRect, Size fullSize);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  const Rect& getPictureRect() const { return pictureRect_; }
  Size getFullSize() const { return fullSize_; }
  /// That of its file, or its name in the frame cache; otherwise empty.
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
  RefPtr<Texture> texture_;
  Rect rect_;
  Rect pictureRect_;
  Size fullSize_;
};

}  // namespace engine
