/*
 * Poses the bones of an armature and draws their pictures. The constructor sorts the bones, links
 * them to their parents and loads their pictures; `setMovement` then points each bone at its keys.
 * `draw` first samples the keys of all bones into `now`, and only then multiplies the poses up the
 * chain of parents. The two passes are needed because drawing order is by z, so a child may come
 * before its parent.
 */
#include "engine/armature/Skeleton.h"

#include <algorithm>

#include "engine/actions/Easing.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/PictureCut.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

// Not the same as a null `keys`: an empty list hides the bone, while null leaves it at rest with
// its first picture.
const std::vector<KeyFrameData> kNoKeys;
constexpr int kNoDisplay = -1;

// For a skew of (r, -r) with r a quarter turn, the x axis becomes (0, -1) and the y axis (1, 0),
// which is clockwise with y up.
Affine toAffine(const Pose& pose) {
  const Vec2 xAxis = Vec2::fromAngle(pose.skew.y) * pose.scale.x;
  const Vec2 yAxis = Vec2(std::sin(pose.skew.x), std::cos(pose.skew.x)) * pose.scale.y;
  return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, pose.position.x, pose.position.y};
}

Pose combine(const Pose& rest, const Pose& key) {
  return {rest.position + key.position,
          rest.skew + key.skew,
          {rest.scale.x * key.scale.x, rest.scale.y * key.scale.y}};
}

Color blend(Color from, Color to, float t) {
  const auto channel = [&](uint8_t Color::*member) {
    return toChannel(mix<float>(from.*member, to.*member, t));
  };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

KeyFrameData sample(const std::vector<KeyFrameData>& keys, float frame) {
  const auto next =
      std::ranges::find_if(keys, [frame](const KeyFrameData& key) { return key.frame > frame; });
  // Before the first key, or without any keys, the bone is hidden. This also keeps `std::prev`
  // from stepping before the beginning.
  if (next == keys.begin()) return {.displayIndex = kNoDisplay};
  KeyFrameData key = *std::prev(next);
  if (next == keys.end() || !key.tween) return key;

  // Never divides by zero, as `next` lies after `frame` and `key` does not. With keys at 0 and 10,
  // frame 4 gives 0.4, so a linear move from 0 to 20 stands at 8. The display index is not mixed
  // and stays that of the earlier key.
  const float elapsed = (frame - key.frame) / (static_cast<float>(next->frame) - key.frame);
  const float t = applyEasing(static_cast<Easing>(key.easing), elapsed);
  const Pose &from = key.pose, &to = next->pose;
  key.pose = {mix(from.position, to.position, t), mix(from.skew, to.skew, t), mix(from.scale, to.scale, t)};
  key.color = blend(key.color.value_or(kWhite), next->color.value_or(kWhite), t);
  return key;
}

Rect unite(const Rect& a, const Rect& b) {
  const Vec2 low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
  return {low, {std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y}};
}

}  // namespace

Skeleton::Skeleton(const ArmatureData& data) {
  for (const BoneData& bone : data.bones) bones_.push_back({&bone});
  // Must come before the parents are linked, for sorting would leave those pointers on the wrong
  // bones. Bones of equal z keep the order of the data.
  std::ranges::stable_sort(bones_, {}, [](const Bone& bone) { return bone.data->z; });
  for (Bone& bone : bones_) {
    // A parent that is not found leaves null, which puts the bone at the top level.
    if (!bone.data->parent.empty()) bone.parent = findBone(bone.data->parent);
    for (const DisplayData& display : bone.data->displays) bone.displays.push_back(loadDisplay(display));
  }
}

Skeleton::Display Skeleton::loadDisplay(const DisplayData& data) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(data.name);
  if (!frame) frame = SpriteFrame::create(data.name);
  const Size own = frame->getFullSize();

  // "arm.png" is looked up as "arm"; a name without a dot is used whole.
  const std::string stem = data.name.substr(0, data.name.rfind('.'));
  const TextureData* found = ArmatureDataManager::getInstance()->getTextureData(stem);
  const TextureData record = found ? *found : TextureData{};
  const bool isFitted = hasArea({{}, record.size}) && hasArea({{}, own});
  const Vec2 fit =
      isFitted ? Vec2(record.size.width / own.width, record.size.height / own.height) : Vec2(1, 1);
  // For a picture 100 wide with a recorded width of 50, the fit is 0.5 and a pivot of 0.5 lies at
  // 25. The picture then spans -25 to 25 around the bone.
  const Vec2 pivot = own.at(record.pivot.x * fit.x, record.pivot.y * fit.y);
  return {frame, toAffine(data.skin) * Affine{fit.x, 0, 0, fit.y, -pivot.x, -pivot.y}};
}

Skeleton::Bone* Skeleton::findBone(const std::string& name) {
  const auto found = std::ranges::find_if(bones_, [&](const Bone& bone) { return bone.data->name == name; });
  return found == bones_.end() ? nullptr : &*found;
}

Affine Skeleton::getBoneToSkeleton(const Bone& bone) const {
  Affine transform;
  // The count ends the walk if damaged data makes a bone its own ancestor.
  size_t steps = bones_.size();
  for (const Bone* link = &bone; link && steps > 0; link = link->parent, --steps) {
    // The parent goes on the left, so it is applied after the child. A bone that was never sampled
    // has a neutral `now` and contributes its rest pose alone.
    transform = toAffine(combine(link->data->rest, link->now.pose)) * transform;
  }
  return transform;
}

Rect Skeleton::getRestBounds() const {
  std::optional<Rect> bounds;
  for (const Bone& bone : bones_) {
    if (bone.displays.empty()) continue;
    const auto& [frame, toBone] = bone.displays.front();
    const Rect box = (getBoneToSkeleton(bone) * toBone).apply(Rect({}, frame->getFullSize()));
    bounds = bounds ? unite(*bounds, box) : box;
  }
  return bounds.value_or(Rect());
}

void Skeleton::setMovement(const MovementData& movement) {
  // Otherwise a bone that the new movement leaves out would go on with the keys of the previous
  // one.
  for (Bone& bone : bones_) bone.keys = &kNoKeys;
  for (const MovementBoneData& moved : movement.bones) {
    // Keeps a pointer into the movement, which must therefore stay alive. Keys for an unknown bone
    // are ignored.
    if (Bone* bone = findBone(moved.name)) bone->keys = &moved.keyFrames;
  }
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld, float frame, Color tint, BlendMode mode) {
  for (Bone& bone : bones_) {
    if (bone.keys) bone.now = sample(*bone.keys, frame);
  }
  for (const Bone& bone : bones_) {
    // Skips the picture alone: the bone's pose still carries its children.
    if (bone.now.displayIndex < 0 || bone.now.displayIndex >= std::ssize(bone.displays)) continue;
    const auto& [picture, toBone] = bone.displays[bone.now.displayIndex];
    if (!picture->getTexture()) continue;
    renderer.drawPicture(*picture->getTexture(), picture->getRect(), picture->getPictureRect(),
                         toWorld * getBoneToSkeleton(bone) * toBone,
                         multiply(bone.now.color.value_or(kWhite), tint), mode);
  }
}

}  // namespace engine
