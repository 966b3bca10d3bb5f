/*
 * Wraps a BitmapLabel, empty at first, in a TextWidget and keeps the name of its font file.
 */
#include "engine/ui/LayoutBitmapLabel.h"

#include "engine/text/BitmapLabel.h"

namespace engine {

LayoutBitmapLabel* LayoutBitmapLabel::create(const std::string& fontFile) {
  return makeAutoreleased<LayoutBitmapLabel>(fontFile);
}

LayoutBitmapLabel::LayoutBitmapLabel(const std::string& fontFile)
    : TextWidget(BitmapLabel::create("", fontFile)), fontFile_(fontFile) {}

}  // namespace engine
