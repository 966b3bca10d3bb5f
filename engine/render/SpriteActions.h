#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

using SpriteFrames = std::vector<RefPtr<SpriteFrame>>;

namespace act {

/// For a Sprite: shows each frame for `frameSeconds`, and leaves the last on show. Null frames are left out.
ActionPtr animate(SpriteFrames frames, float frameSeconds);
/// For a ProgressBar: from its percentage at the step's start.
ActionPtr progressTo(float duration, float percentage);

}  // namespace act
}  // namespace engine
