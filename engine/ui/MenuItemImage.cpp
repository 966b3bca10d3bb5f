/*
 * Holds up to three picture nodes as children and makes one of them visible. A state change goes
 * to the base class first and then to `showCurrentImage`, which reads the state back from there,
 * so the two calls cannot be swapped.
 */
#include "engine/ui/MenuItemImage.h"

namespace engine {
namespace {

/// Behind whatever else is put on the item, also after the pictures were replaced.
constexpr int kImageZ = -1;

}  // namespace

MenuItemImage* MenuItemImage::create(Node* normal, Node* selected, Callback callback) {
  auto* item = makeAutoreleased<MenuItemImage>();
  item->setImages(normal, selected);
  item->setCallback(std::move(callback));
  return item;
}

template <class Function>
void MenuItemImage::forEachImage(Function function) {
  // A node that serves for two states is visited once for each.
  for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
    if (image) function(*image);
  }
}

void MenuItemImage::setImages(Node* normal, Node* selected, Node* disabled) {
  // A picture may be passed in again in another role. When normal and selected are swapped,
  // `removeChild` and the first assignment drop this item's references to the old normal picture
  // before it is stored as the selected one.
  const RefPtr<Node> keepAlive[] = {normal, selected, disabled};
  // Has to come before the assignments, since `forEachImage` reads the fields and would no longer
  // find the old pictures.
  forEachImage([this](Node& image) { removeChild(&image); });
  normal_ = normal;
  selectedImage_ = selected;
  disabled_ = disabled;
  forEachImage([this](Node& image) {
    image.setAnchorPoint({0, 0});
    image.setPosition(0, 0);
    if (getOpacity() != kWhite.a) image.setOpacity(getOpacity());
    addChild(&image, kImageZ);
  });
  setContentSize(normal ? normal->getContentSize() : Size());
  if (normal && !normal->getName().empty()) setName(normal->getName());
  showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

void MenuItemImage::setOpacity(std::uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  forEachImage([opacity](Node& image) { image.setOpacity(opacity); });
}

void MenuItemImage::setColor(Color color) {
  MenuItem::setColor(color);
  forEachImage([color](Node& image) { image.setColor(color); });
}

void MenuItemImage::showCurrentImage() {
  const Node* current = !isEnabled() ? disabled_ : isSelected() ? selectedImage_ : normal_;
  // With no normal picture either, `current` stays null and the pictures that are there are
  // hidden.
  if (!current) current = normal_;
  forEachImage([current](Node& image) { image.setVisible(&image == current); });
}

}  // namespace engine
