#pragma once

#include "engine/render/SpriteBatchNode.h"

namespace engine {

/// Particle systems are gathered just as sprites are:
/// `ParticleBatchNode::createWithTexture(system->getTexture())`.
using ParticleBatchNode = SpriteBatchNode;

}  // namespace engine
