#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

using SpriteFrames = std::vector<RefPtr<SpriteFrame>>;

namespace act {

/// For a Sprite: shows each frame for `frameSeconds`, and leaves the last on show. Null frames are left out.
ActionPtr animate(SpriteFrames frames, float frameSeconds);
/// The same, with frames of the frame cache.
ActionPtr animateNamed(std::initializer_list<const char*> frameNames, float frameSeconds);
/// For a ProgressBar: from its percentage at the step's start.
ActionPtr progressTo(float duration, float percentage);

}  // namespace act
}  // namespace engine
