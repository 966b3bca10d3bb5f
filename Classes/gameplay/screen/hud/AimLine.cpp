#include "Classes/gameplay/screen/hud/AimLine.h"

#include <algorithm>

#include "Classes/gameplay/state/SharedMembers.h"

using namespace engine;

namespace puzzle {
namespace {

/// In ball widths.
constexpr float kDotSpacing = 0.6f;
constexpr std::size_t kDotsAfterBounce = 2;

/// Where the dots of one straight stretch end.
struct StretchLimits {
  float left;
  float right;
  float top;
};

StretchLimits limitsOf(Vec2 end, Vec2 direction, AimLineKind kind) {
  if (kind != AimLineKind::kFireball) return {end.x, end.x, direction.y > 0 ? end.y : HUGE_VALF};
  const auto* shared = SharedMembers::getInstance();
  return {shared->boardLeftX, shared->boardRightX, static_cast<float>(shared->boardTopY) + ballWidth()};
}

std::size_t pointsFollowed(AimLineKind kind, std::size_t points) {
  switch (kind) {
    case AimLineKind::kSuperAim: return points;
    case AimLineKind::kFireball: return 2;
    default: return std::min<std::size_t>(points, 3);
  }
}

}  // namespace

std::vector<Vec2> layOutAimDots(std::vector<Vec2> path, AimLineKind kind, std::size_t maxDots) {
  const float spacing = kDotSpacing * ballWidth();
  path.resize(pointsFollowed(kind, path.size()));
  std::vector<Vec2> dots;
  Vec2 position = path.front();
  float step = spacing;

  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 direction = path[i] == path[i - 1] ? Vec2(1, 0) : (path[i] - path[i - 1]).normalized();
    // The path stops short of the bubble it hits; one more step takes the line up to it.
    if (kind == AimLineKind::kSuperAim || path.size() == 2) path[i] += direction * step;
    if (kind == AimLineKind::kPlain && i == 2) maxDots = std::min(maxDots, dots.size() + kDotsAfterBounce);
    const StretchLimits limits = limitsOf(path[i], direction, kind);

    while (dots.size() < maxDots) {
      const Vec2 dot = position + direction * step;
      if (direction.x < 0 ? dot.x < limits.left : dot.x > limits.right) {
        // What the dot overshot carries round the bounce, which keeps the spacing even.
        position = path[i];
        step = dot.distance(position);
        break;
      }
      if (dot.y > limits.top) break;
      dots.push_back(dot);
      position = dot;
      step = spacing;
    }
  }
  return dots;
}

}  // namespace puzzle
