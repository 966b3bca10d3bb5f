#pragma once

#include "engine/scene/Scene.h"

/// The stock transitions. Each result is handed to the director in place of `incoming`.
namespace engine::transition {

enum class Edge { Left, Right, Top, Bottom };

/// The old scene fades to `color`, then the new one out of it.
Scene* fade(float duration, Scene* incoming, Color color = kBlack);
/// The new scene moves in over the old one.
Scene* moveIn(float duration, Scene* incoming, Edge from);
/// The new scene pushes the old one out.
Scene* slideIn(float duration, Scene* incoming, Edge from);

}  // namespace engine::transition
