/*
 * Runs particle effects under shared batch nodes, one for each effect name. The map pairs a name
 * with its node and with the function that makes a new effect. The constructor fills it for the
 * common names, and `batchFor` adds others when they are first asked for. `run` and `runRing` each
 * create a fresh effect and hang it under the node of its name. Finished effects remove
 * themselves, while the nodes stay for the next ones.
 */
#include "Classes/gameplay/screen/ParticleBatches.h"

#include "Classes/effects/particles/burn_anim.h"
#include "Classes/effects/particles/cannon_change.h"
#include "Classes/effects/particles/circ_stars.h"
#include "Classes/effects/particles/moving_magic.h"
#include "Classes/effects/particles/new_star_spark.h"
#include "Classes/effects/particles/water_splash.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace puzzle {
namespace {

ParticleSystem* start(ParticleSystem* effect, Node* batch, Vec2 position) {
  effect->setAutoRemoveOnFinish(true);
  effect->setPosition(position);
  batch->addChild(effect);
  return effect;
}

void shapeIntoRing(ParticleDesign& design, Color tint) {
  design.mode = EmitterMode::Radius;
  design.endRadius.mean = 0.9f * ballWidth();
  // Relative to the loaded value, so a design may be shaped only once; a second pass would leave a
  // quarter of the life.
  design.life.mean /= 2;
  design.startSize = {0, 0.01f * ballWidth()};
  design.endSize.mean = 0.3f * ballWidth();
  // Channels go from 0–255 to 0–1, so 51 becomes 0.2. The end colour is the same, so the ring
  // keeps its tint as it grows.
  design.startColor.mean = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1};
  design.endColor.mean = design.startColor.mean;
}

}  // namespace

ParticleBatches::ParticleBatches(Node* screen, int zOrder) : screen(screen), defaultZOrder(zOrder) {
  const SharedFiles& files = *SharedFiles::getInstance();
  addBatch(files.GetBombShootParticle(), burn_anim::createGenerated);
  addBatch(files.GetBurningParticle(), burn_anim::createGenerated);
  addBatch(files.GetCannonChangeParticle(), cannon_change::createGenerated);
  addBatch(files.GetCircStarParticle(), circ_stars::createGenerated);
  addBatch(files.GetStarsMovingParticle(), moving_magic::createGenerated);
  addBatch(files.GetStarsMagicParticle(), new_star_spark::createGenerated);
  addBatch(files.GetWaterSplashParticle(), water_splash::createGenerated);
  // Has no generated factory, so it takes the path that loads an effect by name.
  batchFor("blue_particle.plist");
}

/// The sample effect loads the picture now, and the node keeps it, so that the first real one does not
/// stutter.
ParticleBatches::Batch& ParticleBatches::addBatch(const std::string& name, Factory create) {
  Node* node = ParticleBatchNode::createWithTexture(create()->getTexture());
  screen->addChild(node, defaultZOrder);
  return batches[name] = {node, std::move(create)};
}

ParticleBatches::Batch& ParticleBatches::batchFor(const std::string& name) {
  const auto batch = batches.find(name);
  // The lambda copies the name, because it is kept in the map and called long after this
  // function's argument is gone.
  return batch != batches.end() ? batch->second
                                : addBatch(name, [name] { return ParticleSystem::create(name); });
}

ParticleSystem* ParticleBatches::run(const std::string& name, Vec2 position, int zOrder) {
  const Batch& batch = batchFor(name);
  // The order belongs to the shared node, so effects of this name that are still running move with
  // the newest.
  batch.node->setZOrder(zOrder);
  return start(batch.create(), batch.node, position);
}

ParticleSystem* ParticleBatches::runRing(const std::string& name, Vec2 position, Color tint) {
  // Created by name even where the batch has a generated factory, and the batch's z-order is left
  // as it was.
  ParticleSystem* effect = ParticleSystem::create(name);
  shapeIntoRing(effect->design(), tint);
  return start(effect, batchFor(name).node, position);
}

void ParticleBatches::stopAll() {
  // Only the effects go. Nodes and factories stay, so a later `run` needs no new set-up.
  for (const auto& [name, batch] : batches) batch.node->removeAllChildren();
}

}  // namespace puzzle
