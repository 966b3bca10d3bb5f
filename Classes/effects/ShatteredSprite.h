#pragma once

#include <array>
#include <span>

#include "engine/render/Sprite.h"

/// The corners of one triangle, in order.
using _TriangleVertices = std::array<engine::Vec2, 3>;

/// A copy of a sprite's picture, broken into triangles that fly apart and spin. It keeps nothing of the
/// source sprite, and moves until whoever added it removes it. Speeds are points a frame, spins radians a
/// frame.
class ShatteredSprite : public engine::Sprite {
 public:
  static constexpr int kMaxPiecesX = 9;
  static constexpr int kMaxPiecesY = 8;
  static constexpr int kMaxTriangles = 128;

  struct Shard {
    _TriangleVertices corners;
    _TriangleVertices texCoords;
    engine::Vec2 centre;
    engine::Vec2 velocity;
    float spin = 0;
  };

  /// Cuts the picture into `piecesX` by `piecesY` cells (clamped to the limits above) of two triangles each.
  /// Radial pieces fly straight out from the middle; others in random directions.
  static ShatteredSprite* shatterWithSprite(engine::Sprite* sprite, int piecesX, int piecesY,
                                            float speedSpread, float spinSpread, bool radial);
  bool initWithSprite(engine::Sprite* sprite, int piecesX, int piecesY, float speedSpread, float spinSpread,
                      bool radial);

  /// A value that lies between half the spread and the whole spread from `base`, on either side.
  static float randf(float base, float spread);

  /// Splits a random triangle in two, while there is room.
  void subShatter();
  std::span<const Shard> getShards() const { return {shards.data(), static_cast<size_t>(triangleCount)}; }

  /// The chance, each frame, of a subShatter().
  virtual int getcc_subShatterPercent() const { return subShatterPercent; }
  virtual void setcc_subShatterPercent(int percent) { subShatterPercent = percent; }
  /// Only stored: the pieces fly straight.
  virtual engine::Vec2 getcc_gravity() const { return gravity; }
  virtual void setcc_gravity(engine::Vec2 value) { gravity = value; }

  void update(float dt) override;
  void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

 private:
  void shatterSprite(const engine::Sprite& sprite, int piecesX, int piecesY);
  void takeSnapshot(const engine::Sprite& sprite, int piecesX, int piecesY);
  void addCell(engine::Vec2 bottomLeft, engine::Vec2 bottomRight, engine::Vec2 topLeft,
               engine::Vec2 topRight);
  void shape(Shard& shard, const _TriangleVertices& corners) const;
  void launch(Shard& shard, engine::Vec2 around, float spread) const;

  int subShatterPercent = 0;
  engine::Vec2 gravity;
  std::array<Shard, kMaxTriangles> shards;
  int triangleCount = 0;
  float speedSpread = 0;
  float spinSpread = 0;
  bool radial = false;
};
