#pragma once

#include "engine/text/Label.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

/// A menu item that is a text, which grows a little under the finger. The text is its name.
class MenuItemLabel : public MenuItemImage {
 public:
  static MenuItemLabel* create(Label* label, Callback callback);

  void selected() override;
  void unselected() override;

 private:
  void zoomTo(float scale);
};

}  // namespace engine
