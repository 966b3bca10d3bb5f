#include "Classes/gameplay/screen/B2DebugDrawLayer.h"

#include <box2d/b2_world.h>

using namespace engine;

B2DebugDrawLayer* B2DebugDrawLayer::create(b2World* world, float pointsPerMetre) {
  return makeAutoreleased<B2DebugDrawLayer>(world, pointsPerMetre);
}

B2DebugDrawLayer::B2DebugDrawLayer(b2World* world, float pointsPerMetre)
    : world(world), debugDraw(pointsPerMetre) {
  debugDraw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
}

void B2DebugDrawLayer::draw(Renderer& renderer, const Affine& toWorld) {
  // Installed only for the moment, so that the world never points at a layer that has gone.
  world->SetDebugDraw(&debugDraw);
  debugDraw.drawWorld(*world, renderer, toWorld);
  world->SetDebugDraw(nullptr);
}
