/*
 * Turns compact tables of keys into the engine's animation data, from key to bone track to
 * movement, and hands finished sets of bones, movements and textures to the armature manager once
 * per name.
 */
#include "Classes/effects/animation/ArmatureTables.h"

#include "engine/armature/ArmatureDataManager.h"

using namespace engine;

namespace armature_tables {
namespace {

KeyFrameData toKeyFrame(const Key& key) {
  KeyFrameData frame{.frame = key.frame,
                     .pose = {key.position, {key.turn, -key.turn}, key.scale},
                     .easing = static_cast<int>(key.easing),
                     .displayIndex = key.display,
                     .tween = key.tween};
  // Without an alpha the frame keeps its default colour, which is not the same as an alpha of 0.
  if (key.alpha) frame.color = kWhite.withAlpha(*key.alpha);
  return frame;
}

MovementBoneData toMovementBone(const Track& track) {
  MovementBoneData bone{track.bone, {}};
  for (const Key& key : track.keys) bone.keyFrames.push_back(toKeyFrame(key));
  return bone;
}

}  // namespace

MovementData makeMovement(const char* name, int frames, const std::vector<Track>& tracks, float speedScale) {
  MovementData movement{.name = name, .duration = frames, .speedScale = speedScale};
  for (const Track& track : tracks) movement.bones.push_back(toMovementBone(track));
  return movement;
}

void registerOnce(const std::string& name, Tables (*makeTables)()) {
  ArmatureDataManager* manager = ArmatureDataManager::getInstance();
  // Only the armature's name is looked up, and makeTables is not even called when it is found.
  if (manager->getArmatureData(name)) return;

  Tables tables = makeTables();
  manager->addArmatureData({name, std::move(tables.bones)});
  manager->addAnimationData({name, std::move(tables.movements)});
  for (TextureData& texture : tables.textures) manager->addTextureData(std::move(texture));
}

}  // namespace armature_tables
