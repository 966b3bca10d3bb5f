/*
 * Draws one nine-slice sprite over the widget's area. The sprite is no child of the widget:
 * `onSizeChanged` gives it size and position, and `draw` hands it the tint and the transform.
 */
#include "engine/ui/PictureWidget.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

// Made here even without a frame, because the other methods use the sprite without a null check.
PictureWidget::PictureWidget() : picture_(NineSliceSprite::createWithSpriteFrame(nullptr)) {}

void PictureWidget::setSlice(const Insets& insets, float borderScale) {
  picture_->setInsets(insets);
  picture_->setBorderScale(borderScale);
}

void PictureWidget::setFlipped(bool x, bool y) {
  // The flip is kept only as the sign of the sprite's scale, which `copySpecialProperties` reads
  // back.
  picture_->setScale(x ? -1 : 1, y ? -1 : 1);
}

void PictureWidget::draw(Renderer& renderer, const Affine& toWorld) {
  drawPart(*picture_, getTint(), renderer, toWorld);
}

SpriteFrame* PictureWidget::loadPicture(const std::string& name) {
  if (name.empty()) return nullptr;
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  return frame ? frame : SpriteFrame::create(name);
}

void PictureWidget::showMainPicture(SpriteFrame* frame) {
  showPicture(frame);
  setNaturalSize(frame ? frame->getFullSize() : Size());
}

void PictureWidget::onSizeChanged() {
  picture_->setContentSize(getContentSize());
  picture_->setPosition(getContentSize().center());
}

void PictureWidget::copySpecialProperties(const Widget& source) {
  const NineSliceSprite& original = *static_cast<const PictureWidget&>(source).picture_;
  // Not `showMainPicture`: `clone` has already copied the size, and the frame's own must not
  // replace it.
  showPicture(original.getSpriteFrame());
  setSlice(original.getInsets(), original.getBorderScale());
  setFlipped(original.getScaleX() < 0, original.getScaleY() < 0);
}

}  // namespace engine
