/*
 * Emits particles over time, ages them and draws them in the emitter's space. Each update emits
 * first, then advances all particles, the newborn included, and then drops the dead, so draw finds
 * only living ones. Emission is counted in fractions of a particle, which carry over between
 * frames.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Far more than any effect needs; keeps a damaged file from exhausting memory.
constexpr int kMostParticles = 10000;
// Keeps the rate finite when the mean life is 0 or less: a count of 40 then gives 40000 a second.
constexpr float kShortestMeanLife = 0.001f;
// Centred on the origin, so a particle spins about its middle and its size is the length of its
// side.
constexpr Rect kUnitSquare(-0.5f, -0.5f, 1, 1);

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
  // These names refer to the shared stored file. The system copies the design, so changes through
  // design() do not reach other systems.
  const auto& [design, textureFile] = ParticleFile::load(plist);
  return create(design, textureFile.empty() ? nullptr : TextureCache::getInstance()->addImage(textureFile));
}

ParticleSystem* ParticleSystem::create(const ParticleDesign& design, Texture* texture) {
  auto* system = makeAutoreleased<ParticleSystem>();
  system->initWithDesign(design);
  system->setTexture(texture);
  return system;
}

// Defined here because the vector needs the whole of Particle, which the header only declares.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithDesign(const ParticleDesign& design) {
  design_ = design;
  // A count of 40 and a mean life of 0.5 give 80 a second, which just keeps the system full.
  if (design_.emissionRate <= 0)
    design_.emissionRate = design.count / std::max(design.life.mean, kShortestMeanLife);
  return design.count > 0;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = 0;
  owedParticles_ = 1;
  emitting_ = true;
}

int ParticleSystem::getParticleCount() const {
  return static_cast<int>(particles_.size());
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  if (emitting_) emit(dt);
  for (Particle& particle : particles_) particle.advance(design_, dt);
  std::erase_if(particles_, [](const Particle& particle) { return particle.isDead(); });
  // This comes last because leaving the parent may give up the last reference to this node.
  if (autoRemoveOnFinish_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
  const float duration = design_.duration;
  // A timed emission counts only the time it has left. With 500 a second for 0.04 seconds, a frame
  // of 0.1 seconds adds 20 particles and not 50.
  owedParticles_ += design_.emissionRate * (duration > 0 ? std::min(dt, duration - elapsed_) : dt);
  const int limit = std::min(design_.count, kMostParticles);
  for (; owedParticles_ >= 1 && getParticleCount() < limit; --owedParticles_) {
    particles_.emplace_back(design_, getPosition());
  }
  // A full system saves up no burst for later.
  owedParticles_ = std::min(owedParticles_, 1.0f);
  elapsed_ += dt;
  // The endless duration of -1 fails the first test. A duration of 0 passes both after one frame.
  if (duration >= 0 && elapsed_ >= duration) emitting_ = false;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  // Birth positions are in the parent's space, so they are brought into the emitter's own. If an
  // unscaled, unturned emitter has since moved 10 to the right, the shift is -10 and the particle
  // stays where it was.
  const Affine fromParent = getTransformToParent().inverted();
  const Vec2 emitter = fromParent.apply(getPosition());
  for (const Particle& particle : particles_) {
    const Vec2 centre = particle.position + (fromParent.apply(particle.emitterPosition) - emitter);
    // Spins run clockwise and angles anticlockwise, hence the minus. This vector is the picture's
    // x axis, turned and scaled at once; the matrix below uses its quarter turn as the y axis.
    const Vec2 side = Vec2::fromAngle(-toRadians(particle.getSpin())) * particle.getSize();
    const Affine transform = toWorld * Affine{side.x, side.y, -side.y, side.x, centre.x, centre.y};
    const Color color = multiply(particle.getColor(), getColor());
    if (texture_) {
      renderer.drawPicture(*texture_, texture_->getRect(), kUnitSquare, transform, color, design_.blendMode);
    } else {
      renderer.fillRect(kUnitSquare, transform, color, design_.blendMode);
    }
  }
}

}  // namespace engine
