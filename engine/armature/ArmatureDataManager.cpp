/*
 * Turns JSON exports into armature, animation and texture records and keeps them in maps by name.
 * Small readers each convert one kind of record, giving absent fields a default, and
 * `addArmatureFileInfo` runs them over the whole export. Records can also be added directly, and
 * take the same path into the maps. An export must be added before an armature is created from it,
 * because armatures look up their records and pictures when they are constructed.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

Pose readPose(const Value& record) {
  // `scale` stands in for an axis that has no scale of its own: a scale of 2 with a scaleX of 3
  // gives (3, 2). The opposite signs of the skew make a plain clockwise turn.
  const float turn = toRadians(record["rotation"].asFloat()), scale = record["scale"].asFloat(1);
  return {{record["x"].asFloat(), record["y"].asFloat()},
          {turn, -turn},
          {record["scaleX"].asFloat(scale), record["scaleY"].asFloat(scale)}};
}

BoneData readBone(const Value& record) {
  BoneData bone{record["name"].asString(), record["parent"].asString(), record["z"].asInt(),
                readPose(record)};
  for (const Value& display : record["displays"].asArray()) {
    // A display is either a bare string or a record with a name and a skin pose.
    bone.displays.push_back({display.asString(display["name"].asString()), readPose(display)});
  }
  return bone;
}

KeyFrameData readKey(const Value& record) {
  // An absent channel counts as 255, so a key without colour or alpha is opaque white.
  const auto channel = [](const Value& value) { return toChannel(value.asFloat(255)); };
  const Value& tint = record["color"];
  return {
      .frame = record["frame"].asInt(),
      .pose = readPose(record),
      .color = Color{channel(tint.at(0)), channel(tint.at(1)), channel(tint.at(2)), channel(record["alpha"])},
      .easing = record["easing"].asInt(),
      .displayIndex = record["display"].asInt(),
      .tween = record["tween"].asBool(true)};
}

MovementData readMovement(const Value& record) {
  MovementData movement{record["name"].asString(), record["frames"].asInt(), record["speed"].asFloat(1),
                        record["loop"].asBool()};
  for (const auto& [name, keys] : record["keys"].asDictionary()) {
    MovementBoneData bone{name, {}};
    for (const Value& key : keys.asArray()) bone.keyFrames.push_back(readKey(key));
    // Sampling looks for the first key after a frame and takes the one before it, which needs
    // ascending order. Keys on the same frame keep their order in the file, so the last of them
    // holds from that frame on.
    std::ranges::stable_sort(bone.keyFrames, {}, &KeyFrameData::frame);
    movement.bones.push_back(std::move(bone));
  }
  return movement;
}

template <class Record>
std::vector<Record> readAll(const Value& array, Record (*read)(const Value&)) {
  std::vector<Record> records;
  for (const Value& record : array.asArray()) records.push_back(read(record));
  return records;
}

template <class Record>
void add(std::map<std::string, Record>& records, Record record) {
  // The key is a copy, since the record is moved from in the same call. `try_emplace` leaves an
  // existing record untouched.
  const std::string name = record.name;
  records.try_emplace(name, std::move(record));
}

// A map's nodes stay put when others are added, so the returned pointer remains valid.
template <class Record>
const Record* find(const std::map<std::string, Record>& records, const std::string& name) {
  const auto found = records.find(name);
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
  static ArmatureDataManager instance;
  return &instance;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& exportFile) {
  // Noted before reading, so a damaged export is not read or logged a second time.
  if (!loadedFiles_.insert(exportFile).second) return;
  FileUtils* files = FileUtils::getInstance();
  const Value file = loadJsonAsset(exportFile);
  // Name and bones are required; without them nothing is registered. Sheets, movements and pivots
  // may be absent.
  if (!file["name"].isString() || !file["bones"].isArray()) return files->reportDamaged(exportFile);

  for (const Value& sheet : file["sheets"].asArray()) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(files->findBeside(exportFile, sheet.asString()));
  }
  addArmatureData({file["name"].asString(), readAll(file["bones"], readBone)});
  // Stored under the armature's own name, by which `Armature` looks up both records.
  addAnimationData({file["name"].asString(), readAll(file["movements"], readMovement)});
  for (const auto& [name, pivot] : file["pivots"].asDictionary()) {
    // The size stays empty, so the picture keeps its own. Pivots are shared by all exports: the
    // first one given for a picture name wins.
    addTextureData({.name = name, .pivot = {pivot.at(0).asFloat(0.5f), pivot.at(1).asFloat(0.5f)}});
  }
}

void ArmatureDataManager::addArmatureData(ArmatureData data) {
  add(armatures_, std::move(data));
}

void ArmatureDataManager::addAnimationData(AnimationData data) {
  add(animations_, std::move(data));
}

void ArmatureDataManager::addTextureData(TextureData data) {
  add(textures_, std::move(data));
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
  return find(armatures_, name);
}

const AnimationData* ArmatureDataManager::getAnimationData(const std::string& name) const {
  return find(animations_, name);
}

const TextureData* ArmatureDataManager::getTextureData(const std::string& name) const {
  return find(textures_, name);
}

}  // namespace engine
