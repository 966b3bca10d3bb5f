#include "engine/ui/MenuItem.h"

#include "engine/ui/Menu.h"

namespace engine {

MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
}

bool MenuItem::isTouchable() const {
  const auto* menu = dynamic_cast<const Menu*>(getParent());
  return enabled_ && isRunning() && isShown() && menu && menu->isEnabled() && menu->isTouchEnabled();
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove the item, or give it another call-back.
  const RefPtr<MenuItem> keepAlive = this;
  const Callback callback = callback_;
  callback(this);
}

}  // namespace engine
