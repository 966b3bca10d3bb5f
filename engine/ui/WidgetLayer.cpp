#include "engine/ui/WidgetLayer.h"

namespace engine {

WidgetLayer* WidgetLayer::create(Node* content) {
  auto* layer = makeAutoreleased<WidgetLayer>();
  layer->addChild(content);
  return layer;
}

WidgetLayer::WidgetLayer() {
  Node::setTouchEnabled(true);
  setSwallowsTouches(true);
}

}  // namespace engine
