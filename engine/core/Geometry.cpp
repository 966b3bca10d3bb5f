/*
 * Works out the overlap of two boxes, the box around a transformed one, and the transform that
 * undoes another.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
  const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
  if (high.x < low.x || high.y < low.y) return {low, Size{}};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Affine::apply(const Rect& rect) const {
  const Vec2 center = apply(rect.center());
  // Absolute values keep a turn from shrinking the box: at 90 degrees (a 0, b 1, c -1, d 0), 4 by
  // 2 becomes 2 by 4.
  const Size size(std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                  std::abs(b) * rect.size.width + std::abs(d) * rect.size.height);
  return {center - size.center(), size};
}

Affine Affine::inverted() const {
  constexpr float kOutOfReach = -1e9f;
  const float det = a * d - b * c;
  // Also catches determinants that are subnormal, infinite or not a number, before the divisions.
  if (!std::isnormal(det)) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
