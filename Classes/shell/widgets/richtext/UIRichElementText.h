#pragma once

#include <string>

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "engine/core/Color.h"

namespace bubbles_gui {

/// A text in a TrueType font. It breaks between any two characters.
class UIRichElementText : public UIRichElement {
 public:
  static UIRichElementText* create(engine::Color color, std::uint8_t opacity, std::string text,
                                   std::string fontName, float fontSize);
  UIRichElementText(engine::Color color, std::uint8_t opacity, std::string text, std::string fontName,
                    float fontSize);

  void addTo(UIRichTextRenderer& renderer) const override;

 private:
  engine::Color color;
  std::string text;
  std::string fontName;
  float fontSize;
};

}  // namespace bubbles_gui
