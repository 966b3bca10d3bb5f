#pragma once

#include <string>

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Base of the widgets that stretch a picture over their size.
class PictureWidget : public Widget {
 public:
  PictureWidget();

  /// The borders of the picture that do not stretch, and how many points a pixel of them covers.
  void setSlice(const Insets& insets, float borderScale = 1);
  void setFlipped(bool x, bool y);

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  /// The loaded sprite frame of that name, or else the file. Null for an empty name.
  static SpriteFrame* loadPicture(const std::string& name);

  void showPicture(SpriteFrame* frame) { picture_->setSpriteFrame(frame); }
  /// Also takes the picture's size as the natural one.
  void showMainPicture(SpriteFrame* frame);
  /// The colour that the picture is drawn in.
  virtual Color getTint() const { return getColor(); }

  void onSizeChanged() override;
  void copySpecialProperties(const Widget& source) override;

 private:
  RefPtr<NineSliceSprite> picture_;
};

}  // namespace engine
