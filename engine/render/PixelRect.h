#pragma once

namespace engine {

/// Whole pixels of a picture or a texture page, from its top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace engine
