/*
 * Turns a stored string and its style into labels, leaving it to the renderer to choose where the
 * string is cut.
 */
#include "Classes/shell/widgets/richtext/UIRichElementText.h"

#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace bubbles_gui {

UIRichElementText* UIRichElementText::create(Color color, std::uint8_t opacity, std::string text,
                                             std::string fontName, float fontSize) {
  return makeAutoreleased<UIRichElementText>(color, opacity, std::move(text), std::move(fontName), fontSize);
}

UIRichElementText::UIRichElementText(Color color, std::uint8_t opacity, std::string text,
                                     std::string fontName, float fontSize)
    : UIRichElement(Type::Text, opacity),
      color(color),
      text(std::move(text)),
      fontName(std::move(fontName)),
      fontSize(fontSize) {}

void UIRichElementText::addTo(UIRichTextRenderer& renderer) const {
  // The renderer calls this maker for trial labels while measuring as well as for those it keeps,
  // so it must have no other effects. Opacity is set here because the renderer's text path, unlike
  // that for custom nodes, applies none.
  renderer.handleTextRenderer(text, [this](std::string_view piece) {
    TextLabel* label = TextLabel::create(std::string(piece), fontName, fontSize);
    label->setColor(color);
    label->setOpacity(getOpacity());
    return label;
  });
}

}  // namespace bubbles_gui
