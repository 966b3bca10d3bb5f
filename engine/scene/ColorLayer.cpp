/*
 * Builds a layer filled with one colour and draws it as a single rectangle from its own origin to
 * its content size, or not at all when its opacity is zero.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
  return create(color, visibleSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
  auto* layer = makeAutoreleased<ColorLayer>();
  layer->setContentSize(size);
  layer->setColor(color);
  layer->setOpacity(color.a);
  return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
  if (getOpacity() > 0) renderer.fillRect({{}, getContentSize()}, toWorld, getColor());
}

}  // namespace engine
