/*
 * Matches a label and its widget in size. Without a given size the widget takes on the label's;
 * with one, `fitInto` picks the scale for the label. `arrange` handles both cases and then places
 * the label by its alignment.
 */
#include "engine/ui/TextWidget.h"

#include <algorithm>

namespace engine {
namespace {

/// The point of the text that is put on the same point of the widget.
Vec2 alignmentAnchor(const Label& label) {
  const TextAlign horizontal = label.getAlignment();
  const VerticalAlign vertical = label.getVerticalAlignment();
  return {horizontal == TextAlign::Left    ? 0
          : horizontal == TextAlign::Right ? 1
                                           : 0.5f,
          vertical == VerticalAlign::Bottom ? 0
          : vertical == VerticalAlign::Top  ? 1
                                            : 0.5f};
}

}  // namespace

TextWidget::TextWidget(Label* label) : label_(label) {
  label_->setAlignment(TextAlign::Center, VerticalAlign::Center);
}

void TextWidget::setText(const std::string& text) {
  if (text == getText()) return;
  label_->setString(text);
  arrange();
}

void TextWidget::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
  label_->setAlignment(horizontal, vertical);
  arrange();
}

void TextWidget::draw(Renderer& renderer, const Affine& toWorld) {
  drawPart(*label_, getColor(), renderer, toWorld);
}

void TextWidget::arrange() {
  setNaturalSize(label_->getContentSize());
  const Size size = getContentSize();
  const Vec2 anchor = alignmentAnchor(*label_);
  // The anchor and the position use the same fractions: right-aligned text in a box 200 wide has
  // its right edge at x = 200.
  label_->setScale(hasGivenSize() ? fitInto(size) : 1);
  label_->setAnchorPoint(anchor);
  label_->setPosition(size.at(anchor.x, anchor.y));
}

float TextWidget::fitInto(Size box) {
  const Size text = label_->getContentSize();
  // An empty text can measure zero, which must not reach the divisions.
  if (text.width <= 0 || text.height <= 0) return 1;
  // The tighter side decides: a text of 100 by 20 in a box of 50 by 40 gets min(0.5, 2) = 0.5.
  // Small texts are enlarged likewise.
  return std::min(box.width / text.width, box.height / text.height);
}

void TextWidget::onSizeChanged() {
  // Without a given size, the resize comes from `arrange` itself through `setNaturalSize`, and
  // calling it again would be a needless nested pass.
  if (hasGivenSize()) arrange();
}

void TextWidget::copySpecialProperties(const Widget& source) {
  const Label& original = *static_cast<const TextWidget&>(source).label_;
  // Set on the label directly, since `setAlignment` arranges once for both changes.
  label_->setString(original.getString());
  setAlignment(original.getAlignment(), original.getVerticalAlignment());
}

}  // namespace engine
