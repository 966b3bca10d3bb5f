#pragma once

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"

namespace bubbles_gui {

/// Ends the row. A single line it leaves as it is.
class UIRichElementNewLine : public UIRichElement {
 public:
  static UIRichElementNewLine* create() { return engine::makeAutoreleased<UIRichElementNewLine>(); }
  UIRichElementNewLine() : UIRichElement(Type::NewLine, 0) {}

  void addTo(UIRichTextRenderer& renderer) const override {
    renderer.wraps() ? renderer.addNewLine()
                     : renderer.handleCustomRenderer(engine::Node::create(), {}, getOpacity());
  }
};

}  // namespace bubbles_gui
