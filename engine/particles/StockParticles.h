#pragma once

#include "engine/particles/ParticleSystem.h"

/// Ready-made emitters of soft round dots, to be adjusted through design() and setTexture().
namespace engine::stockParticles {

/// An endless glowing swirl, about 100 points across.
ParticleSystem* galaxy();
/// One white burst in all directions, about 100 points across.
ParticleSystem* explosion(int count);

}  // namespace engine::stockParticles
