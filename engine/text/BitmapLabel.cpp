/*
 * Draws each letter as a rectangle cut from the font's picture. Changing the font lays the text
 * out again through Label, which gets the metrics from getMetrics(). draw() then goes through the
 * finished layout and looks up each character's rectangle.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float width,
                                 TextAlign align) {
  auto* label = makeAutoreleased<BitmapLabel>();
  label->setString(text);
  label->setDimensions({width, 0});
  label->setAlignment(align);
  label->setFontFile(fontFile);
  return label;
}

void BitmapLabel::setFontFile(const std::string& fontFile) {
  setFont(BitmapFont::load(fontFile));
}

void BitmapLabel::setFont(std::shared_ptr<const BitmapFont> font) {
  font_ = std::move(font);
  updateLayout();
}

const FontMetrics* BitmapLabel::getMetrics() const {
  return font_.get();
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
  // Covers a missing font too: the layout is then empty, so this returns before font_ is used.
  if (!isWorthDrawing(renderer, toWorld)) return;
  const Affine layoutToWorld = getLayoutToWorld(toWorld);
  for (const auto& [character, pen] : getLayout().glyphs) {
    const BitmapFont::Glyph* glyph = font_->findGlyph(character);
    if (!glyph) continue;
    const Rect target(pen + glyph->offset, glyph->source.size);
    renderer.drawPicture(font_->getTexture(), glyph->source, target, layoutToWorld, getColor());
  }
}

}  // namespace engine
