#pragma once

#include <vector>

#include "engine/armature/ArmatureData.h"

/// What the comic's bones and its scenes agree on. The pictures are drawn in assets/art/comics.
namespace comics2015 {

/// The cut-scene puts the left edge of the rest pose at the window's, so no bone may rest further left.
/// From there a window shows at most 614 by 970 points.
inline constexpr float kLeftEdge = -384;
/// Of a 9:16 window.
inline constexpr float kMiddle = -110;
inline constexpr float kGround = -370;
inline constexpr float kAtStool = kMiddle - 166;

/// A panel is a picture that fills the window.
inline constexpr engine::Size kPanel{768, 1213};
/// The girl's panels rest enlarged, and so turn about a point left of their middle.
inline constexpr float kChoiceRestScale = 1.3f;
inline constexpr float kChoicePivotX = -kLeftEdge / (kChoiceRestScale * kPanel.width);

/// Every child's feet in the rest pose.
inline constexpr engine::Vec2 kChildRest{80.6897f, -243.29917f};

/// The eleven movements, in the story's order.
std::vector<engine::MovementData> makeScenes();

}  // namespace comics2015
