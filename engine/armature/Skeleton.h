#pragma once

#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Renderer;

/// The bones of one armature, with their pictures. The records that it is given must outlive it.
class Skeleton {
 public:
  explicit Skeleton(const ArmatureData& data);

  /// The box around the first picture of each bone. Ask before a movement has been drawn.
  Rect getRestBounds() const;

  /// Until the first call, every bone rests and shows its first picture.
  void setMovement(const MovementData& movement);
  void draw(Renderer& renderer, const Affine& toWorld, float frame, Color tint, BlendMode mode);

 private:
  struct Display {
    RefPtr<SpriteFrame> frame;
    Affine toBone;
  };

  struct Bone {
    const BoneData* data;
    const Bone* parent = nullptr;
    std::vector<Display> displays{};
    const std::vector<KeyFrameData>* keys = nullptr;
    KeyFrameData now{};
  };

  static Display loadDisplay(const DisplayData& data);
  Bone* findBone(const std::string& name);
  Affine getBoneToSkeleton(const Bone& bone) const;

  std::vector<Bone> bones_;  ///< In drawing order; never resized, for they point at one another.
};

}  // namespace engine
