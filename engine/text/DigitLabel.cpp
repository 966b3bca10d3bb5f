/*
 * Feeds a strip of equal cells to BitmapLabel as its font.
 */
#include "engine/text/DigitLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

DigitLabel* DigitLabel::create(const std::string& text, const std::string& stripFile, Size cellSize,
                               char firstCharacter) {
  auto* label = makeAutoreleased<DigitLabel>();
  label->setString(text);
  label->setStrip(stripFile, cellSize, firstCharacter);
  return label;
}

void DigitLabel::setStrip(const std::string& stripFile, Size cellSize, char firstCharacter) {
  // By way of unsigned char, for a negative char would widen to a huge char32_t instead of 128 to
  // 255.
  setFont(BitmapFont::fromStrip(stripFile, cellSize, static_cast<unsigned char>(firstCharacter)));
}

}  // namespace engine
