#pragma once

#include <box2d/b2_draw.h>

#include "engine/core/Geometry.h"

class b2World;

namespace engine {

class Renderer;

/// Draws a physics world's shapes and joints. Install it with b2World::SetDebugDraw() and choose with
/// SetFlags().
class PhysicsDebugDraw : public b2Draw {
 public:
  explicit PhysicsDebugDraw(float pointsPerMetre) : pointsPerMetre_(pointsPerMetre) {}

  /// Call it from a node's draw(); the world's origin is the node's.
  void drawWorld(b2World& world, Renderer& renderer, const Affine& toWorld);

 private:
  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
  void DrawTransform(const b2Transform& transform) override;
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
  Vec2 toPoints(const b2Vec2& metres) const;

  float pointsPerMetre_;
  Renderer* renderer_ = nullptr;  ///< Set only during drawWorld().
  Affine toWorld_;
};

}  // namespace engine
