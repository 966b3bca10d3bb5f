#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The pictures that the level screen shows for a moment. Each comes placed in screen space, ready to be
/// added, and removes itself when it has played.
namespace puzzle::banners {

/// A warning that pops up in the middle.
engine::Node* createMessage(const char* image);
/// A star that swells in the middle, shakes, and flies to `target`.
engine::Node* createEarnedStar(engine::Vec2 target, std::function<void()> onArrival);
engine::Node* createLevelCleared(std::function<void()> done);
/// Unless it `rises`, it stays below the screen and only keeps time.
engine::Node* createLevelFailed(bool rises, std::function<void()> done);
engine::Node* createMoreLevels();

}  // namespace puzzle::banners
