/*
 * Holds the keyframes of a five-piece title animation and turns them into the tables of an
 * armature. Each row of the piece table names a bone, its single picture and its keys. The builder
 * walks the rows once, adding a bone, a texture and a track for each, then joins the tracks into
 * one movement. The registering function passes the builder on uncalled, under the armature's
 * name.
 */
#include "Classes/effects/animation/MagicTime.h"

#include <span>

#include "Classes/effects/animation/ArmatureTables.h"

using namespace armature_tables;
using namespace engine;

namespace {

// Counts frame 0, so it is one more than the last key of each track, 135.
constexpr int kFrames = 136;
constexpr std::optional<uint8_t> kUntinted;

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

// Angles are in radians: the last one, 17.45329, is 1000 degrees, nearly three turns while the
// text shrinks to a fifth.
constexpr Key kTextKeys[] = {
    {0, {0, 0}, 0, {1, 1}, 0},
    {20, {0, 0}, 0, {1, 1}, 0, Easing::CubicOut},
    {35, {-7, -8}, 0, {0.97f, 0.97f}, kUntinted},
    {90, {0, 0}, 0, {1, 1}, kUntinted},
    {105, {0, 0}, 0, {1.03f, 1.03f}, kUntinted, Easing::CircIn},
    {135, {0, 0}, 17.45329f, {0.2f, 0.2f}, 0},
};

// At frame 84 the 529 by 569 picture is scaled to about 23 by 31 points, and by frame 90 it is at
// full size.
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
  // Serves as bone name, track name and picture suffix, so renaming it also changes the picture
  // looked up: "hat" needs magictime_hat.png.
  const char* bone;
  int z;
  Vec2 position;
  Size pictureSize;
  Vec2 pivot;
  // A view of one of the constant arrays above, which last as long as the program.
  std::span<const Key> keys;
};

constexpr Piece kPieces[] = {
    {"wand", 5, {-45.25f, -129.5f}, {151, 86}, {0.5f, 0.5f}, kWandKeys},
    {"text", 4, {-148.25f, 8.5f}, {430, 311}, {0.5f, 0.5f}, kTextKeys},
    {"magic", 3, {-205.7141f, 228.5712f}, {529, 569}, {0.679017f, 0.029877f}, kMagicKeys},
    {"hat", 2, {122.75f, -3.5f}, {179, 306}, {0.5f, 0.5f}, kHatKeys},
    {"bg", 1, {-57.25f, 42.5f}, {687, 633}, {0.5f, 0.5f}, kBgKeys},
};

Tables makeTables() {
  Tables tables;
  std::vector<Track> tracks;
  for (const Piece& piece : kPieces) {
    const std::string picture = std::string("magictime_") + piece.bone;
    tables.bones.push_back({.name = piece.bone,
                            .z = piece.z,
                            .rest = {.position = piece.position},
                            .displays = {{picture + ".png"}}});
    // The texture is listed without the extension that the bone's display carries.
    tables.textures.push_back({picture, piece.pictureSize, piece.pivot});
    tracks.push_back({piece.bone, {piece.keys.begin(), piece.keys.end()}});
  }
  tables.movements = {makeMovement("Animation1", kFrames, tracks)};
  return tables;
}

}  // namespace

void Append_magictime2_ExportJson() {
  registerOnce("magictime2", makeTables);
}
