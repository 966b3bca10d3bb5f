/*
 * Draws TrueType text in up to three passes over one layout: shadow, rim, then the letters
 * themselves. The font and its size shape the layout, so their setters rebuild it; rim and shadow
 * are looked up at drawing time. Each pass asks the font for textures that suit the present scale
 * on screen.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

TextLabel* TextLabel::create(const std::string& text, const std::string& fontFile, float fontSize,
                             Size dimensions, TextAlign align, VerticalAlign verticalAlign) {
  auto* label = makeAutoreleased<TextLabel>();
  label->setString(text);
  label->setDimensions(dimensions);
  label->setAlignment(align, verticalAlign);
  label->setFontSize(fontSize);
  label->setFontFile(fontFile);  // Last, for with no font the others have nothing to lay out.
  return label;
}

void TextLabel::setFontFile(const std::string& fontFile) {
  fontFile_ = fontFile;
  font_ = TrueTypeFont::load(fontFile);
  updateLayout();
}

void TextLabel::setFontSize(float size) {
  fontSize_ = size;
  updateLayout();
}

void TextLabel::setOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
}

void TextLabel::setShadow(Color color, Vec2 offset) {
  shadowColor_ = color;
  shadowOffset_ = offset;
}

const FontMetrics* TextLabel::getMetrics() const {
  // A size of 0 counts as no font, which also keeps updateLayout() from dividing by a scale of 0.
  return fontSize_ > 0 ? font_ : nullptr;
}

float TextLabel::getFontScale() const {
  return fontSize_ / TrueTypeFont::kUnitsPerEm;
}

void TextLabel::draw(Renderer& renderer, const Affine& toWorld) {
  if (!isWorthDrawing(renderer, toWorld)) return;
  const auto faded = [this](Color color) { return multiply(color, kWhite.withAlpha(getOpacity())); };
  // Drawn with the rim's width, so that the shadow is that of the rimmed letter.
  drawPass(renderer, toWorld * Affine{1, 0, 0, 1, shadowOffset_.x, shadowOffset_.y}, outlineWidth_,
           faded(shadowColor_));
  if (outlineWidth_ > 0) drawPass(renderer, toWorld, outlineWidth_, faded(outlineColor_));
  drawPass(renderer, toWorld, 0, getColor());
}

void TextLabel::drawPass(Renderer& renderer, const Affine& toWorld, float outlineWidth, Color color) const {
  if (color.a == 0) return;
  const Affine layoutToWorld = getLayoutToWorld(toWorld);
  const float pixelsPerEm = renderer.getPixelsPerUnit(layoutToWorld) * TrueTypeFont::kUnitsPerEm;
  for (const auto& [character, pen] : getLayout().glyphs) {
    // The rim goes from points to font units: 2 points at size 20 are 2 / 0.02 = 100. This scale
    // leaves shrinking out, so the rim shrinks along with the letters.
    const auto& [texture, place] = font_->getGlyph(character, pixelsPerEm, outlineWidth / getFontScale());
    if (!texture) continue;
    renderer.drawPicture(*texture, texture->getRect(), {pen + place.origin, place.size}, layoutToWorld,
                         color);
  }
}

}  // namespace engine
