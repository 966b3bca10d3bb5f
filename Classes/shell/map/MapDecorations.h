#pragma once

#include <string>

#include "engine/particles/ParticleDesign.h"

namespace engine {
class Armature;
class Node;
class ParticleSystem;
}  // namespace engine

/// Figures and fireworks for a map, placed by the coordinates of its design drawing.
namespace puzzle {

struct MapSpot {
  /// The drawing is as wide as the window.
  float designWidth = 1;
  float mapHeight = 0;
  /// In the drawing, from its top-left corner, y pointing down.
  engine::Vec2 point;
};

struct Fireworks {
  float scale = 1;
  engine::EmitterMode mode = engine::EmitterMode::Gravity;
  engine::Vec2 gravity;
  float speed = 0;
  engine::Varying angle;
  float emissionRate = 0;
  engine::Vec2 positionVariance;
  float startSize = 0;
};

/// Places `batch`, and returns a new armature for the caller to add to it.
engine::Armature* addAnimatedItemToMap(engine::Node& batch, const MapSpot& spot,
                                       const std::string& armatureName, float scale, float rotation,
                                       bool mirrored);
/// Endless, and not added to anything.
engine::ParticleSystem* createFireworksNode(const MapSpot& spot, const Fireworks& fireworks);

/// Each returns the count of lazy nodes after adding a page's own. The moor's are part of its picture.
inline int addLanternsToLazyLoadQueue(const engine::Node& /*page*/, int count) {
  return count;
}
inline int addAnimationsToLazyLoadQueue(const engine::Node& /*page*/, int count) {
  return count;
}

}  // namespace puzzle
