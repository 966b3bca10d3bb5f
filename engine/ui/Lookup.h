#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

/// Finding and setting up widgets by name. `root` is any node above them (a popup, a cell, a widget) and is
/// itself included. A null root, or a name that the layout lacks, is skipped.
namespace engine::ui {

/// The first node of that name, depth first, if it is a `T`.
template <class T = Widget>
T* find(Node* root, std::string_view name) {
  return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}

Widget* findByTag(Node* root, int tag);

/// Switches the widget's touch on and has a click run `handler`. Returns the widget.
Widget* onClick(Node* root, std::string_view name, std::function<void()> handler);

/// For any kind of label, and for a button's title.
void setText(Node* root, std::string_view name, const std::string& text);
void setNumber(Node* root, std::string_view name, int number);
void setImage(Node* root, std::string_view name, const std::string& picture);
void setVisible(Node* root, std::string_view name, bool visible);
/// Shows and enables, or hides and disables.
void setAvailable(Node* root, std::string_view name, bool available);
void setTouchEnabled(Node* root, std::string_view name, bool enabled);
void setFocused(Node* root, std::string_view name, bool focused);
/// A button's idle pulse.
void setPulse(Node* root, std::string_view name, bool pulsing);

}  // namespace engine::ui
