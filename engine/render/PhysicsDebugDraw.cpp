/*
 * Turns the shapes that Box2D reports into calls on the renderer. drawWorld() stores the renderer
 * and the transform, then b2World::DebugDraw() calls back into the methods below. Outlines come
 * down to DrawSegment(), solid shapes add half-transparent triangles beneath their outline, and
 * toPoints() converts the metres.
 */
#include "engine/render/PhysicsDebugDraw.h"

#include <box2d/b2_world.h>

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kLineWidth = 2;
constexpr float kFillOpacity = 0.5f;
// Scaled by toPoints() like the shapes: at 32 points to the metre, an axis is 12.8 points long.
// kLineWidth is in points already.
constexpr float kAxisMetres = 0.4f;
constexpr int kCircleCorners = 24;

Color toColor(const b2Color& color, float opacity = 1) {
  return {toChannel(color.r * 255), toChannel(color.g * 255), toChannel(color.b * 255),
          toChannel(opacity * 255)};
}

// The corners lie 15 degrees apart, counterclockwise from the x axis.
std::array<b2Vec2, kCircleCorners> approximateCircle(const b2Vec2& center, float radius) {
  std::array<b2Vec2, kCircleCorners> corners;
  for (int i = 0; i < kCircleCorners; ++i)
    corners[i] = center + radius * b2Rot(2 * kPi * i / kCircleCorners).GetXAxis();
  return corners;
}

}  // namespace

void PhysicsDebugDraw::drawWorld(b2World& world, Renderer& renderer, const Affine& toWorld) {
  renderer_ = &renderer;
  toWorld_ = toWorld;
  world.DebugDraw();
  // The callbacks use the pointer unchecked, so they may run only between its setting and this
  // line.
  renderer_ = nullptr;
}

Vec2 PhysicsDebugDraw::toPoints(const b2Vec2& metres) const {
  return Vec2(metres.x, metres.y) * pointsPerMetre_;
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  // The remainder closes the outline: of four corners, the last is joined to corner 0.
  for (int i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  const auto corner = [&](int i) { return Vertex{toPoints(vertices[i]), {}, toColor(color, kFillOpacity)}; };
  // A fan around corner 0: four corners give the triangles 0-1-2 and 0-2-3. This fills convex
  // shapes only, which Box2D's polygons are.
  for (int i = 2; i < count; ++i) {
    renderer_->drawTriangles(nullptr, std::array{corner(0), corner(i - 1), corner(i)}, toWorld_);
  }
  DrawPolygon(vertices, count, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
  // The temporary array lives until the end of the full expression, so the pointer holds for the
  // whole call.
  DrawPolygon(approximateCircle(center, radius).data(), kCircleCorners, color);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
  DrawSolidPolygon(approximateCircle(center, radius).data(), kCircleCorners, color);
  DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
  renderer_->drawLine(toPoints(from), toPoints(to), kLineWidth, toWorld_, toColor(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
  // The size is in points, unlike the position, so it is not converted. Taking off half the square
  // centres it on the point.
  const Size square(size, size);
  renderer_->fillRect({toPoints(point) - square.center(), square}, toWorld_, toColor(color));
}

}  // namespace engine
