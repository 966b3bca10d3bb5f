/*
 * Turns points of a design drawing into map positions, and sets up figures and fireworks there.
 * Both public functions share the same conversion, so a figure and a firework given the same spot
 * coincide. The nodes they return have no parent yet; adding them is up to the caller.
 */
#include "Classes/shell/map/MapDecorations.h"

#include "Classes/effects/particles/cannon_blow.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {
namespace {

float scaleOf(const MapSpot& spot) {
  return visibleSize().width / spot.designWidth;
}

Vec2 positionOf(const MapSpot& spot) {
  const Vec2 fromTop = spot.point * scaleOf(spot);
  // Flips y to point up. Only the point is scaled, so `mapHeight` must already be in window units:
  // a height of 2000 and a scaled y of 300 give 1700.
  return {fromTop.x, spot.mapHeight - fromTop.y};
}

}  // namespace

Armature* addAnimatedItemToMap(Node& batch, const MapSpot& spot, const std::string& armatureName, float scale,
                               float rotation, bool mirrored) {
  const float size = scale * scaleOf(spot);
  batch.setScale(mirrored ? -size : size, size);
  // A negative x scale mirrors the figure, and its tilt must turn the other way to be mirrored
  // too.
  batch.setRotation(mirrored ? -rotation : rotation);
  batch.setAnchorPoint({0.5f, 0.5f});
  batch.setPosition(positionOf(spot));
  Armature* armature = Armature::create(armatureName);
  armature->setAnchorPoint({0.5f, 0.5f});
  return armature;
}

ParticleSystem* createFireworksNode(const MapSpot& spot, const Fireworks& fireworks) {
  ParticleSystem* system = cannon_blow::createGenerated();
  system->setPosition(positionOf(spot));
  system->setScale(fireworks.scale);
  ParticleDesign& design = system->design();
  design.positionVariance = fireworks.positionVariance;
  design.mode = fireworks.mode;
  design.gravity = fireworks.gravity;
  design.speed.mean = fireworks.speed;
  design.angle = fireworks.angle;
  design.emissionRate = fireworks.emissionRate;
  design.startSize.mean = fireworks.startSize;
  design.duration = ParticleDesign::kEndless;
  return system;
}

}  // namespace puzzle
