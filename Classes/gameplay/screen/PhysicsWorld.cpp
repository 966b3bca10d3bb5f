#include "Classes/gameplay/screen/PhysicsWorld.h"

#include <algorithm>

#include "Classes/gameplay/board/Physics.h"
#include "engine/scene/Director.h"

namespace puzzle {
namespace {

constexpr Material kWallMaterial{.friction = 0.5f, .restitution = 1, .density = 0.5f};

/// Bubbles a metre and a half across would seem to drift down at the true speed.
constexpr float kSpeedUp = 6;
/// A slow frame slows the world down rather than tear the ropes.
constexpr float kLongestStep = 0.2f;

}  // namespace

PhysicsWorld::PhysicsWorld() : b2World({0, -10}) {
  SetContinuousPhysics(true);
  SetAllowSleeping(false);
}

void PhysicsWorld::addWall(float x) {
  b2BodyDef definition;
  definition.position = toMetres({x, 0});
  const b2EdgeShape edge = edgeTo({0, engine::visibleSize().height});
  const b2FixtureDef fixture = fixtureOf(edge, kWallMaterial, kSceneryCategory);
  CreateBody(&definition)->CreateFixture(&fixture);
}

void PhysicsWorld::advance(float seconds) {
  Step(std::min(seconds * kSpeedUp, kLongestStep), /*velocityIterations=*/8, /*positionIterations=*/1);
}

void PhysicsWorld::settle() {
  Step(50, /*velocityIterations=*/80, /*positionIterations=*/500);
}

}  // namespace puzzle
