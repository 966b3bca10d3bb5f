#pragma once

#include <initializer_list>

#include "engine/core/WeakPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// Passes touches to those of its children that are menu items. It takes a touch only when that hits one.
class Menu : public Layer {
 public:
  /// With its origin in the middle of the window. Null items are left out.
  static Menu* create(std::initializer_list<MenuItem*> items = {});
  /// With its origin at its parent's, so that items are placed as the parent's own children are.
  static Menu* createAtOrigin(std::initializer_list<MenuItem*> items = {});
  Menu();

  /// The items' own enabled states are not affected.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  /// The frontmost item that would take a touch there, or null.
  MenuItem* getItemAt(Vec2 worldPoint) const;

  TouchClaim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void select(MenuItem* item);

  WeakPtr<MenuItem> selected_;
  bool enabled_ = true;
};

}  // namespace engine
