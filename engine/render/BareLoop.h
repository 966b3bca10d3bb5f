#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The yardstick for frame times: one full-screen picture and a board of 264 blended bubbles, in one draw
/// call from a buffer that never changes. It is plain GL and shares nothing with the renderer, beside which
/// it must not be used. The game never refers to it, so it is linked into tools only.
class BareLoop {
 public:
  /// Needs a context of that size, and leaves its objects to die with it.
  explicit BareLoop(Size size);

  /// Returns when the frame is really drawn.
  void drawFrame() const;

 private:
  int vertexCount_ = 0;
};

}  // namespace engine
