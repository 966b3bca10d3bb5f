/*
 * Short helpers that find a widget below a node and change one thing on it. Those that go by name
 * use find, and a missing widget or one of the wrong type makes the call do nothing, so callers
 * need no checks of their own.
 */
#include "engine/ui/Lookup.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/LayoutLabel.h"

namespace engine::ui {

// Tests a node before its children. Nodes that are not widgets cannot match, but the search still
// goes down through them.
Widget* findByTag(Node* root, int tag) {
  if (!root) return nullptr;
  if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getTag() == tag) return widget;
  for (const RefPtr<Node>& child : root->getChildren()) {
    if (Widget* found = findByTag(child, tag)) return found;
  }
  return nullptr;
}

Widget* onClick(Node* root, std::string_view name, std::function<void()> handler) {
  Widget* widget = find(root, name);
  // When nothing is found, the handler is dropped and null is returned.
  if (widget) widget->onClick(std::move(handler));
  return widget;
}

void setText(Node* root, std::string_view name, const std::string& text) {
  Widget* widget = find(root, name);
  // getTitle makes the title if there is none yet, so a button without a text can be given one
  // here.
  if (auto* button = dynamic_cast<LayoutButton*>(widget)) widget = button->getTitle();
  // The cast also gives null for a null widget, which covers a name that was not found.
  if (auto* label = dynamic_cast<TextWidget*>(widget)) label->setText(text);
}

void setNumber(Node* root, std::string_view name, int number) {
  setText(root, name, std::to_string(number));
}

void setImage(Node* root, std::string_view name, const std::string& picture) {
  if (auto* image = find<ImageView>(root, name)) image->loadTexture(picture);
}

void setVisible(Node* root, std::string_view name, bool visible) {
  if (Widget* widget = find(root, name)) widget->setVisible(visible);
}

void setAvailable(Node* root, std::string_view name, bool available) {
  if (Widget* widget = find(root, name)) {
    widget->setVisible(available);
    widget->setEnabled(available);
  }
}

void setTouchEnabled(Node* root, std::string_view name, bool enabled) {
  if (Widget* widget = find(root, name)) widget->setTouchEnabled(enabled);
}

void setFocused(Node* root, std::string_view name, bool focused) {
  if (Widget* widget = find(root, name)) widget->setFocused(focused);
}

void setPulse(Node* root, std::string_view name, bool pulsing) {
  if (auto* button = find<LayoutButton>(root, name)) button->setAnimationEnabled(pulsing);
}

}  // namespace engine::ui
