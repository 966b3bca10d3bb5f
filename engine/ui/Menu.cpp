/*
 * Follows one finger over the items. A press selects the frontmost touchable item, a move selects
 * whatever lies under the finger now, and a lift activates the item that is still selected. Each
 * step goes through `select`, which deselects the old item before it selects the new one.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  Menu* menu = createAtOrigin(items);
  menu->setPosition(visibleSize().center());
  return menu;
}

Menu* Menu::createAtOrigin(std::initializer_list<MenuItem*> items) {
  auto* menu = makeAutoreleased<Menu>();
  for (MenuItem* item : items) menu->addChild(item);
  return menu;
}

Menu::Menu() {
  Node::setTouchEnabled(true);
}

MenuItem* Menu::getItemAt(Vec2 worldPoint) const {
  for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->containsWorldPoint(worldPoint) && item->isTouchable()) return item;
  }
  return nullptr;
}

TouchClaim Menu::onTouchBegan(const Touch& touch) {
  MenuItem* item = getItemAt(touch.location);
  select(item);
  return item ? TouchClaim::Swallow : TouchClaim::Ignore;
}

void Menu::onTouchMoved(const Touch& touch) {
  select(getItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
  // Held strongly because `select(nullptr)` clears the weak pointer, and the item is still needed
  // afterwards.
  const RefPtr<MenuItem> item = selected_.get();
  select(nullptr);
  if (item && item->isTouchable()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
  select(nullptr);
}

void Menu::select(MenuItem* item) {
  // Moves within one item end here. Otherwise each would replay `unselected` and `selected`, and
  // restart a text item's zoom.
  if (item == selected_) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (item) item->selected();
}

}  // namespace engine
