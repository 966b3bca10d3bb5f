#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleDesign.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle;

/// An emitter, which starts as soon as it is in the running scene. Particles are scaled and turned with it,
/// but stay behind when it moves in its parent. Without a texture they are plain squares.
class ParticleSystem : public Node {
 public:
  /// From a particle file (docs/formats.md). Never null: a missing or damaged file is logged and gives a
  /// system that finishes at once.
  static ParticleSystem* create(const std::string& plist);
  static ParticleSystem* create(const ParticleDesign& design, Texture* texture);
  ParticleSystem();
  ~ParticleSystem() override;

  /// May be changed at any time: `system->design().life.mean *= 3`. The emission rate stays as it is.
  ParticleDesign& design() { return design_; }
  const ParticleDesign& design() const { return design_; }

  void setTexture(Texture* texture) { texture_ = texture; }
  Texture* getTexture() const { return texture_.get(); }

  /// Leaves its parent once it has stopped emitting and the last particle is gone.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  /// Drops the living particles and starts again.
  void resetSystem();
  bool isEmitting() const { return emitting_; }
  int getParticleCount() const;

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  /// False when the design has no room for a particle.
  bool initWithDesign(const ParticleDesign& design);

 private:
  void emit(float dt);

  ParticleDesign design_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owedParticles_ = 1;  ///< So the first one comes at once.
  bool emitting_ = true;
  bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
