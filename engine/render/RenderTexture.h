#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Node;

/// Draws nodes off screen, for use as a picture.
class RenderTexture {
 public:
  /// A texture of `node` and its children as they lie in the rectangle from (0, 0) to (width, height) of the
  /// node's parent, on a transparent ground. Without a context it has the size and no pixels. Not to be
  /// called while a frame is being drawn.
  static Texture* capture(Node& node, int width, int height);
};

}  // namespace engine
