#include "Classes/effects/animation/MagicTime.h"

#include <span>

#include "engine/actions/Easing.h"
#include "engine/armature/ArmatureDataManager.h"

using namespace engine;

namespace {

constexpr const char* kName = "magictime2";
constexpr int kFrames = 136;
constexpr std::optional<uint8_t> kUntinted;

struct Key {
  int frame;
  Vec2 position;
  float turn;  ///< Radians, clockwise.
  Vec2 scale;
  std::optional<uint8_t> alpha;
  Easing easing = Easing::Linear;
};

constexpr Key kWandKeys[] = {
    {0, {34, 2}, 0, {1, 1}, 0},
    {20, {71.14281f, -246.9999f}, kPi, {1, 1}, 0, Easing::CubicOut},
    {35, {0, 0}, 0, {1, 1}, kUntinted},
    {65, {0, 0}, 0, {1, 1}, kUntinted},
    {66, {0, 0}, 0, {1, 1}, kUntinted, Easing::CubicIn},
    {75, {51.42851f, -2.85714f}, 0.296706f, {1, 1}, kUntinted, Easing::QuadOut},
    {85, {0, 0}, 0, {1, 1}, kUntinted},
    {90, {0, 0}, 0, {1, 1}, kUntinted},
    {105, {0, 0}, 0, {1, 1}, kUntinted},
    {135, {-451.428f, -119.9999f}, kPi, {1, 1}, 0},
};

constexpr Key kTextKeys[] = {
    {0, {0, 0}, 0, {1, 1}, 0},
    {20, {0, 0}, 0, {1, 1}, 0, Easing::CubicOut},
    {35, {-7, -8}, 0, {0.97f, 0.97f}, kUntinted},
    {90, {0, 0}, 0, {1, 1}, kUntinted},
    {105, {0, 0}, 0, {1.03f, 1.03f}, kUntinted, Easing::CircIn},
    {135, {0, 0}, 17.45329f, {0.2f, 0.2f}, 0},
};

constexpr Key kMagicKeys[] = {
    {0, {0, 0}, 0, {1, 1}, 2},
    {35, {0, 0}, 0, {1, 1}, 0},
    {65, {0, 0}, 0, {1, 1}, 0},
    {78, {322, -271}, 0, {1, 1}, 0},
    {84, {321.4545f, -271.1168f}, 0, {0.04348f, 0.055024f}, 255, Easing::BackOut},
    {90, {319.9997f, -271.4283f}, 0, {1, 1}, 255},
    {105, {319.9997f, -271.4283f}, 0, {1, 1}, 255},
    {108, {319.9997f, -271.4283f}, 0, {1, 1}, 0},
    {135, {317.1426f, -271.4283f}, kPi, {-0.012163f, -0.012163f}, 0},
};

constexpr Key kHatKeys[] = {
    {0, {0, 0}, 0, {1, 1}, 0},
    {20, {394.9997f, -14.2857f}, kPi, {1, 1}, 0, Easing::CubicOut},
    {35, {0, 0}, 0, {0.95f, 0.95f}, kUntinted},
    {90, {0, 0}, 0, {1, 1}, kUntinted},
    {105, {0, 0}, 0, {1.03f, 1.03f}, kUntinted},
    {135, {759.999f, 482.8566f}, kPi, {1, 1}, 0},
};

constexpr Key kBgKeys[] = {
    {0, {557.2851f, 19.99997f}, 1.151917f, {1, 1}, 0, Easing::CubicOut},
    {25, {0, 0}, 0, {1, 1}, kUntinted},
    {26, {0, 0}, 0, {1, 1}, kUntinted},
    {105, {0, 0}, 0, {1.05f, 1.05f}, kUntinted},
    {135, {0, 0}, 0, {1, 1}, 0},
};

/// A bone, and the one picture that it shows.
struct Piece {
  const char* bone;
  int z;
  Vec2 position;
  Size pictureSize;
  Vec2 pivot;
  std::span<const Key> keys;
};

constexpr Piece kPieces[] = {
    {"wand", 5, {-45.25f, -129.5f}, {151, 86}, {0.5f, 0.5f}, kWandKeys},
    {"text", 4, {-148.25f, 8.5f}, {430, 311}, {0.5f, 0.5f}, kTextKeys},
    {"magic", 3, {-205.7141f, 228.5712f}, {529, 569}, {0.679017f, 0.029877f}, kMagicKeys},
    {"hat", 2, {122.75f, -3.5f}, {179, 306}, {0.5f, 0.5f}, kHatKeys},
    {"bg", 1, {-57.25f, 42.5f}, {687, 633}, {0.5f, 0.5f}, kBgKeys},
};

KeyFrameData toKeyFrame(const Key& key) {
  KeyFrameData frame{.frame = key.frame,
                     .pose = {key.position, {key.turn, -key.turn}, key.scale},
                     .easing = static_cast<int>(key.easing)};
  if (key.alpha) frame.color = kWhite.withAlpha(*key.alpha);
  return frame;
}

MovementBoneData toMovementBone(const Piece& piece) {
  MovementBoneData bone{piece.bone, {}};
  for (const Key& key : piece.keys) bone.keyFrames.push_back(toKeyFrame(key));
  return bone;
}

}  // namespace

void Append_magictime2_ExportJson() {
  ArmatureDataManager* manager = ArmatureDataManager::getInstance();
  if (manager->getArmatureData(kName)) return;

  ArmatureData armature{kName, {}};
  MovementData movement{.name = "Animation1", .duration = kFrames};
  for (const Piece& piece : kPieces) {
    const std::string picture = std::string("magictime_") + piece.bone;
    armature.bones.push_back({.name = piece.bone,
                              .z = piece.z,
                              .rest = {.position = piece.position},
                              .displays = {{picture + ".png"}}});
    movement.bones.push_back(toMovementBone(piece));
    manager->addTextureData({picture, piece.pictureSize, piece.pivot});
  }
  manager->addArmatureData(std::move(armature));
  manager->addAnimationData({kName, {std::move(movement)}});
}
