#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A rectangle of one colour, the size of the window unless given. The colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color color);
  static ColorLayer* create(Color color, Size size);

  void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
