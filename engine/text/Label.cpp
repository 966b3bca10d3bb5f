/*
 * Lays a text out and places it in its box. The setters store a value and call updateLayout(),
 * which asks the subclass for metrics, rebuilds the layout in font units and sets the content size
 * from it. At drawing time the scale found there maps the layout to the world, so layout_ and
 * layoutScale_ must change together.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.1f;

}  // namespace

Label::Label() {
  setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  updateLayout();
}

void Label::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  updateLayout();
}

void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
  align_ = horizontal;
  verticalAlign_ = vertical;
  updateLayout();
}

void Label::setShrinkToFit(bool shrink) {
  shrinkToFit_ = shrink;
  updateLayout();
}

void Label::updateLayout() {
  layout_ = {};
  const FontMetrics* font = getMetrics();
  // Tries scales of 1, 0.96, 0.9216 and so on, wrapping afresh each time since smaller letters
  // leave more room on a line. If none down to 0.1 fits, the last one tried stays.
  for (float shrink = 1; font && shrink >= kSmallestShrink; shrink *= kShrinkStep) {
    layoutScale_ = getFontScale() * shrink;
    layout_ = TextLayout::make(text_, *font, dimensions_.width / layoutScale_, align_);
    if (!shrinkToFit_ || fitsBox()) break;
  }
  setContentSize(getBox());
}

Size Label::getBox() const {
  const Size text = layout_.size * layoutScale_;
  return {dimensions_.width > 0 ? dimensions_.width : text.width,
          dimensions_.height > 0 ? dimensions_.height : text.height};
}

bool Label::fitsBox() const {
  const Size text = layout_.size * layoutScale_;
  const auto fits = [](float length, float room) { return room <= 0 || length <= room; };
  return !layout_.splitsWord && fits(text.width, dimensions_.width) && fits(text.height, dimensions_.height);
}

Affine Label::getLayoutToWorld(const Affine& toWorld) const {
  const Size text = layout_.size * layoutScale_;
  const Size box = getBox();
  const float left = (box.width - text.width) * getLeadingShare(align_);
  // With y up, a box 100 high and a text 40 high, centred, give 100 - 60 * 0.5 = 70, so the text
  // runs from 70 down to 30.
  const float top = box.height - (box.height - text.height) * getLeadingShare(verticalAlign_);
  return toWorld * Affine{layoutScale_, 0, 0, layoutScale_, left, top};
}

bool Label::isWorthDrawing(const Renderer& renderer, const Affine& toWorld) const {
  if (getOpacity() == 0 || layout_.glyphs.empty()) return false;
  // Letters, rims and shadows may reach beyond their lines.
  const float margin = getMetrics()->getLineHeight();
  const Size size = layout_.size;
  return renderer.isVisible(
      {-margin, -size.height - margin, size.width + 2 * margin, size.height + 2 * margin},
      getLayoutToWorld(toWorld));
}

}  // namespace engine
