/*
 * Wraps a TextLabel as a widget whose text can be fitted into a box. Changes of font, size or
 * fitting call arrange again, while outline and shadow go straight to the label.
 */
#include "engine/ui/LayoutLabel.h"

#include <algorithm>

#include "engine/text/TextLabel.h"

namespace engine {

LayoutLabel* LayoutLabel::create() {
  return makeAutoreleased<LayoutLabel>();
}

LayoutLabel::LayoutLabel() : TextWidget(TextLabel::create("", kDefaultFont, kDefaultFontSize)) {}

TextLabel* LayoutLabel::getTextLabel() const {
  // The cast holds because the constructor hands a TextLabel to the base class.
  return static_cast<TextLabel*>(getLabel());
}

void LayoutLabel::setFontFile(const std::string& file) {
  getTextLabel()->setFontFile(file);
  arrange();
}

void LayoutLabel::setFontSize(float size) {
  getTextLabel()->setFontSize(size);
  arrange();
}

float LayoutLabel::getFontSize() const {
  return getTextLabel()->getFontSize();
}

void LayoutLabel::setOutline(Color color, float width) {
  getTextLabel()->setOutline(color, width);
}

void LayoutLabel::setShadow(Color color, Vec2 offset) {
  getTextLabel()->setShadow(color, offset);
}

void LayoutLabel::setFitting(bool wrap, bool shrink) {
  wrap_ = wrap;
  shrink_ = shrink;
  arrange();
}

// With wrapping on, the label gets the box and, if shrinking is on too, does that itself, so the
// scale stays 1. With shrinking alone, the text keeps one line and the base class's scale is
// capped at 1: 0.5 is used, 1.5 becomes 1.
float LayoutLabel::fitInto(Size box) {
  getLabel()->setShrinkToFit(wrap_ && shrink_);
  getLabel()->setDimensions(wrap_ ? box : Size());
  return shrink_ && !wrap_ ? std::min(TextWidget::fitInto(box), 1.0f) : 1;
}

void LayoutLabel::copySpecialProperties(const Widget& source) {
  const auto& label = static_cast<const LayoutLabel&>(source);
  const TextLabel& original = *label.getTextLabel();
  setFontFile(original.getFontFile());
  setFontSize(original.getFontSize());
  setOutline(original.getOutlineColor(), original.getOutlineWidth());
  setShadow(original.getShadowColor(), original.getShadowOffset());
  setFitting(label.wrap_, label.shrink_);
  TextWidget::copySpecialProperties(source);
}

}  // namespace engine
