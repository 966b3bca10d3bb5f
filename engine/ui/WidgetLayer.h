#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer that governs the touches of all the widgets below it, and takes none itself. Unlike a plain
/// layer's, its touch switch and its swallowing, both on at first, are those widgets' master switches.
class WidgetLayer : public Layer {
 public:
  /// With `content`, unless that is null, as its child.
  static WidgetLayer* create(Node* content = nullptr);
  WidgetLayer();

  virtual bool letsWidgetsTakeTouches() const { return isTouchEnabled(); }

  TouchClaim onTouchBegan(const Touch&) override { return TouchClaim::Ignore; }
};

}  // namespace engine
