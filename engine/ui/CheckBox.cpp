/*
 * Shows a second picture, the mark, over the box while it is selected. The mark is sized along
 * with the widget, and draw() puts it on after the box.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox* CheckBox::create() {
  return makeAutoreleased<CheckBox>();
}

CheckBox::CheckBox() : mark_(NineSliceSprite::createWithSpriteFrame(nullptr)) {
  Node::setTouchEnabled(true);
  mark_->setAnchorPoint({0, 0});
}

void CheckBox::loadTextures(const std::string& box, const std::string& mark) {
  mark_->setSpriteFrame(loadPicture(mark));
  showMainPicture(loadPicture(box));
}

void CheckBox::draw(Renderer& renderer, const Affine& toWorld) {
  PictureWidget::draw(renderer, toWorld);
  if (selected_) drawPart(*mark_, getColor(), renderer, toWorld);
}

void CheckBox::onClicked() {
  selected_ = !selected_;
  // Calls a copy, so that a handler which sets another one does not destroy itself while it runs.
  if (const SelectionHandler handler = selectionHandler_) handler(this, selected_);
}

void CheckBox::onSizeChanged() {
  PictureWidget::onSizeChanged();
  mark_->setContentSize(getContentSize());
}

void CheckBox::copySpecialProperties(const Widget& source) {
  PictureWidget::copySpecialProperties(source);
  const auto& box = static_cast<const CheckBox&>(source);
  mark_->setSpriteFrame(box.mark_->getSpriteFrame());
  selected_ = box.selected_;
}

}  // namespace engine
