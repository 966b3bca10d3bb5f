#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A share of a parent's width or height, plus a number of points.
struct Length {
  float share = 0;
  float points = 0;

  constexpr float of(float whole) const { return whole * share + points; }
};

/// A position or a size that follows the size of a parent.
struct RelativePair {
  Length x;
  Length y;

  constexpr Vec2 pointIn(Size parent) const { return {x.of(parent.width), y.of(parent.height)}; }
  constexpr Size sizeIn(Size parent) const { return {x.of(parent.width), y.of(parent.height)}; }
};

}  // namespace engine
