#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The records that describe a skeletal animation. Angles are in radians, positions in points, times in
// frames.

namespace engine {

struct Pose {
  Vec2 position{};
  /// x turns the y axis clockwise and y turns the x axis anticlockwise: (r, -r) is a clockwise turn by r.
  Vec2 skew{};
  Vec2 scale{1, 1};
};

/// A picture that a bone can show.
struct DisplayData {
  std::string name;  ///< Of a sprite frame or, failing that, of a picture file.
  Pose skin{};
};

struct BoneData {
  std::string name;
  std::string parent{};  ///< Empty at the top level.
  int z = 0;             ///< Among all bones of the armature.
  Pose rest{};
  std::vector<DisplayData> displays{};
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;
};

struct KeyFrameData {
  int frame = 0;
  Pose pose{};                   ///< Position and skew add to the bone's rest pose; scale multiplies it.
  std::optional<Color> color{};  ///< None is opaque white.
  /// Of the way to the next key: -1 and 0 linear, then in, out and in-out of sine, quad, cubic, quart, quint,
  /// expo, circ, elastic, back and bounce (1 to 30).
  int easing = 0;
  int displayIndex = 0;  ///< An index that the bone does not have shows nothing.
  bool tween = true;     ///< False holds the pose until the next key.
};

/// A bone is hidden in a movement that has no keys for it, and until its first key.
struct MovementBoneData {
  std::string name;
  std::vector<KeyFrameData> keyFrames;  ///< In the order of their frames.
};

struct MovementData {
  std::string name;
  int duration = 0;
  float speedScale = 1;
  bool loop = false;
  std::vector<MovementBoneData> bones{};
};

struct AnimationData {
  std::string name;  ///< That of its armature.
  std::vector<MovementData> movements;
};

struct TextureData {
  std::string name;  ///< The picture's, without its extension.
  Size size{};       ///< In points; a picture drawn finer or coarser is fitted to it. Empty for its own size.
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace engine
