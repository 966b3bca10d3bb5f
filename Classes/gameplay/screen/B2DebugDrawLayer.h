#pragma once

#include "engine/render/PhysicsDebugDraw.h"
#include "engine/scene/Layer.h"

/// Draws the shapes and joints of a physics world over a screen, for debugging. The world must outlive every
/// frame in which the layer is drawn.
class B2DebugDrawLayer : public engine::Layer {
 public:
  static B2DebugDrawLayer* create(b2World* world, float pointsPerMetre);
  B2DebugDrawLayer(b2World* world, float pointsPerMetre);

  void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

 private:
  b2World* world;
  engine::PhysicsDebugDraw debugDraw;
};
