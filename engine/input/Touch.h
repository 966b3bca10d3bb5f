#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The one finger on the screen, in window points from the bottom left.
struct Touch {
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

/// A node's answer to a finger going down.
enum class TouchClaim {
  Ignore,   ///< It hears no more of this touch.
  Share,    ///< It follows the touch, and the nodes behind it are asked as well.
  Swallow,  ///< It follows the touch, and hides it from the nodes behind it.
};

enum class Key { Back, Menu };

}  // namespace engine
