#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

/// A menu item that shows one of up to three pictures, which are its children and take its colour and
/// opacity. It has the size and the name of the normal picture.
class MenuItemImage : public MenuItem {
 public:
  /// The normal picture stands in for one that is null. One node may serve for several states.
  static MenuItemImage* create(Node* normal, Node* selected, Callback callback);

  /// Replaces the pictures; the item's other children stay.
  void setImages(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  void setOpacity(std::uint8_t opacity) override;
  void setColor(Color color) override;

 private:
  template <class Function>
  void forEachImage(Function function);
  void showCurrentImage();

  RefPtr<Node> normal_;
  RefPtr<Node> selectedImage_;
  RefPtr<Node> disabled_;
};

}  // namespace engine
