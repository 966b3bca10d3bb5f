#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The widths, in pixels, of the borders of a picture that must not stretch.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A picture that fills its content size: the corners keep their size, the edges and the middle stretch.
/// With no insets the whole picture stretches. Its anchor is its middle.
class NineSliceSprite : public Node {
 public:
  /// Starts at the picture's own size. A missing file or a null frame draws nothing.
  static NineSliceSprite* create(const std::string& file, const Insets& insets = {});
  static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Insets& insets = {});

  NineSliceSprite(SpriteFrame* frame, const Insets& insets);

  /// Keeps the content size.
  void setSpriteFrame(SpriteFrame* frame) { frame_ = frame; }
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  void setInsets(const Insets& insets) { insets_ = insets; }
  const Insets& getInsets() const { return insets_; }
  /// Points to a pixel of the borders, for a picture drawn finer than its layout. 1 at first.
  void setBorderScale(float scale) { borderScale_ = scale; }
  float getBorderScale() const { return borderScale_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  RefPtr<SpriteFrame> frame_;
  Insets insets_;
  float borderScale_ = 1;
};

}  // namespace engine
