#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace puzzle {

/// The level screen's particle effects by name, each kind gathered in a node of its own so that it takes one
/// draw call. Positions are in screen space, and an effect removes itself when it has finished.
class ParticleBatches {
 public:
  /// Adds the nodes to `screen`, which must outlive this object.
  ParticleBatches(engine::Node* screen, int zOrder);

  /// Moves all effects of the kind to `zOrder`. A name without a preset is loaded as a particle file.
  engine::ParticleSystem* run(const std::string& name, engine::Vec2 position, int zOrder);
  /// The particle file of that name, reshaped into a tinted ring as wide as two bubbles.
  engine::ParticleSystem* runRing(const std::string& name, engine::Vec2 position, engine::Color tint);
  void stopAll();

 private:
  using Factory = std::function<engine::ParticleSystem*()>;

  struct Batch {
    engine::Node* node;
    Factory create;
  };

  Batch& addBatch(const std::string& name, Factory create);
  Batch& batchFor(const std::string& name);

  engine::Node* screen;
  int defaultZOrder;
  std::map<std::string, Batch> batches;
};

}  // namespace puzzle
