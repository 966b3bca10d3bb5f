/*
 * Lets a ready-made node stand in a rich text. `create` turns down a null node, so `addTo` can
 * read its size unchecked.
 */
#pragma once

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"

namespace bubbles_gui {

/// Any node, which the element keeps.
class UIRichElementCustomNode : public UIRichElement {
 public:
  /// Null without a node.
  static UIRichElementCustomNode* create(std::uint8_t opacity, engine::Node* node) {
    return node ? engine::makeAutoreleased<UIRichElementCustomNode>(opacity, node) : nullptr;
  }
  UIRichElementCustomNode(std::uint8_t opacity, engine::Node* node)
      : UIRichElement(Type::CustomNode, opacity), node(node) {}

  void addTo(UIRichTextRenderer& renderer) const override {
    // The room is the content size, which leaves out the node's own scale.
    renderer.handleCustomRenderer(node, node->getContentSize(), getOpacity());
  }

 private:
  // The same node is handed over at each layout, so the reference keeps it alive in between.
  engine::RefPtr<engine::Node> node;
};

}  // namespace bubbles_gui
