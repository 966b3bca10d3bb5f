#pragma once

#include <box2d/box2d.h>

#include "Classes/gameplay/state/SharedConstants.h"
#include "engine/core/Geometry.h"

namespace puzzle {

/// Bubbles and ropes pass through one another, and touch only the scenery: the walls and the pots.
enum CollisionCategory : uint16 { kBubbleCategory = 0x0001, kSceneryCategory = 0x0010 };

struct Material {
  float friction;
  float restitution;
  float density;
};

inline float toMetres(float points) {
  return points / SharedConstants::getInstance()->GetPTRatio();
}

inline b2Vec2 toMetres(engine::Vec2 points) {
  return {toMetres(points.x), toMetres(points.y)};
}

/// The definition points at `shape`.
inline b2FixtureDef fixtureOf(const b2Shape& shape, Material material, CollisionCategory category) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = material.friction;
  fixture.restitution = material.restitution;
  fixture.density = material.density;
  fixture.filter.categoryBits = category;
  if (category == kBubbleCategory) fixture.filter.maskBits = kSceneryCategory;
  return fixture;
}

inline b2CircleShape circleOf(float radiusInPoints) {
  b2CircleShape circle;
  circle.m_radius = toMetres(radiusInPoints);
  return circle;
}

/// An edge from its body's origin.
inline b2EdgeShape edgeTo(engine::Vec2 endInPoints) {
  b2EdgeShape edge;
  edge.SetTwoSided(b2Vec2_zero, toMetres(endInPoints));
  return edge;
}

}  // namespace puzzle
