#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A rectangle of a texture (y down) and the rectangle that it is stretched over (y up). Neither may be
/// empty.
struct PictureCut {
  Rect source;
  Rect target;

  /// What is left when only `part` of the texture is drawn, each pixel where it was.
  PictureCut limitedToSource(const Rect& part) const {
    const Rect kept = source.intersection(part);
    return {kept, carry(kept, source, target)};
  }
  /// What is left when only `part` of the target is drawn.
  PictureCut limitedToTarget(const Rect& part) const {
    const Rect kept = target.intersection(part);
    return {carry(kept, target, source), kept};
  }

 private:
  static Rect carry(const Rect& part, const Rect& from, const Rect& to) {
    const Vec2 scale(to.size.width / from.size.width, to.size.height / from.size.height);
    return {to.minX() + (part.minX() - from.minX()) * scale.x,
            to.minY() + (from.maxY() - part.maxY()) * scale.y, part.size.width * scale.x,
            part.size.height * scale.y};
  }
};

/// False for an empty rectangle, and for one whose size is not a number.
constexpr bool hasArea(const Rect& rect) {
  return rect.size.width > 0 && rect.size.height > 0;
}

}  // namespace engine
