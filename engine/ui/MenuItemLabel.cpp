/*
 * Uses a label as the item's only picture, and adds a short zoom to the base class's reaction to
 * the finger.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kZoomSeconds = 0.1f;
constexpr int kZoomTag = 901;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
  auto* item = makeAutoreleased<MenuItemLabel>();
  item->setImages(label);
  // Comes after `setImages`, which may set the name from the label node's own.
  item->setName(label->getString());
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemLabel::selected() {
  MenuItemImage::selected();
  zoomTo(kPressedScale);
}

void MenuItemLabel::unselected() {
  MenuItemImage::unselected();
  zoomTo(1);
}

void MenuItemLabel::zoomTo(float scale) {
  // A quick release can come during the first zoom; two actions would then pull the scale to
  // different ends.
  stopActionByTag(kZoomTag);
  runAction(act::scaleTo(kZoomSeconds, scale), kZoomTag);
}

}  // namespace engine
