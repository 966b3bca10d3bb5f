#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace puzzle {

enum class AimLineKind {
  kPlain,     ///< To the first bounce, and two dots beyond.
  kSuperAim,  ///< Through every bounce.
  kFireball,  ///< Straight through the bubbles, to the side or the top of the board.
};

/// Where the aim dots lie along a shot's `path`, which has at least two points. All in screen space.
std::vector<engine::Vec2> layOutAimDots(std::vector<engine::Vec2> path, AimLineKind kind,
                                        std::size_t maxDots);

}  // namespace puzzle
