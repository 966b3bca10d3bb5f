/*
 * Wraps a DigitLabel in a TextWidget and keeps the strip, from which createBlank() makes another
 * of the same kind.
 */
#include "engine/ui/LayoutAtlasLabel.h"

#include "engine/text/DigitLabel.h"

namespace engine {

LayoutAtlasLabel* LayoutAtlasLabel::create(const Strip& strip) {
  return makeAutoreleased<LayoutAtlasLabel>(strip);
}

LayoutAtlasLabel::LayoutAtlasLabel(const Strip& strip)
    : TextWidget(DigitLabel::create("", strip.file, strip.cellSize, strip.firstCharacter)), strip_(strip) {}

}  // namespace engine
