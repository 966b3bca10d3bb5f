#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
  return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
  return radians * (180 / kPi);
}

/// A point or a displacement. y is up. Takes any kind of number, so that sums in double need no casts.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr float lengthSquared() const { return dot(*this); }
  float length() const { return std::sqrt(lengthSquared()); }
  float distance(Vec2 v) const { return (*this - v).length(); }
  /// Of length 1; the zero vector stays zero.
  Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
  /// Radians, anticlockwise from the x axis.
  float angle() const { return std::atan2(y, x); }
  static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  /// The point at these fractions of the width and the height.
  constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
  constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

struct Rect {
  Vec2 origin;  ///< The bottom-left corner.
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
  template <class X, class Y, class W, class H>
  constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  /// Edges count as inside.
  constexpr bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersects(const Rect& r) const {
    return r.maxX() >= minX() && r.minX() <= maxX() && r.maxY() >= minY() && r.minY() <= maxY();
  }
  /// Of size zero when the two do not meet.
  Rect intersection(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped corners.
  Rect apply(const Rect& rect) const;

  /// `outer * inner` applies `inner` first.
  constexpr Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  /// A collapsed transform (scale 0) has no inverse; the result then maps every point far out of reach.
  Affine inverted() const;
};

/// `from` at 0 and `to` at 1; it carries on beyond both.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

}  // namespace engine
