/*
 * Cuts a snapshot of a sprite along a jittered grid into triangles, then turns and shifts them
 * each frame. Setup stores the spreads first, then takes the snapshot, whose texture and size the
 * cutting relies on, and then fills the front of a fixed array of shards. Afterwards update()
 * moves the first triangleCount shards and may split one, and draw() paints the same shards in
 * array order. Corners are in the node's own points; texture coordinates change only when a shard
 * is split.
 */
#include "Classes/effects/ShatteredSprite.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Grid points are pushed right and up by less than this share of a cell.
constexpr int kJitterPercent = 45;
constexpr double kRandomStepsPerUnit = 10000;
constexpr int kLongestEdgePercent = 75;
constexpr float kRadialSplitSpread = 0.25f;

bool happens(int percent) {
  return lrand48() % 100 < percent;
}

bool tossCoin() {
  return lrand48() % 2 == 0;
}

float jitter() {
  return lrand48() % kJitterPercent / 100.0f;
}

/// How many places to turn the corners' order so that the edge from the last back to the first is the
/// longest.
int turnsToLongestEdge(const _TriangleVertices& corners) {
  // The last-to-first edge is ca as the corners stand. One turn gives b, c, a, which closes with
  // ab, and two give c, a, b, which closes with bc.
  const auto& [a, b, c] = corners;
  const float ab = (a - b).lengthSquared(), bc = (b - c).lengthSquared(), ca = (c - a).lengthSquared();
  if (ab > bc && ab > ca) return 1;
  return bc > ab && bc > ca ? 2 : 0;
}

int randomTurns() {
  int turns = 0;
  while (lrand48() % 3 == 0) ++turns;
  return turns % 3;
}

/// The two halves of a triangle, cut from its second corner after `turns` to the middle of the opposite edge.
std::pair<_TriangleVertices, _TriangleVertices> halve(_TriangleVertices corners, int turns) {
  // For (0,0), (4,0), (0,2) and two turns the order becomes (0,2), (0,0), (4,0), so the cut runs
  // from (0,0) to (2,1).
  std::ranges::rotate(corners, corners.begin() + turns);
  const auto& [a, b, c] = corners;
  const Vec2 middle = (a + c) / 2;
  return {{middle, b, c}, {a, b, middle}};
}

Vec2 getCentroid(const _TriangleVertices& corners) {
  return (corners[0] + corners[1] + corners[2]) / 3;
}

}  // namespace

ShatteredSprite* ShatteredSprite::shatterWithSprite(Sprite* sprite, int piecesX, int piecesY,
                                                    float speedSpread, float spinSpread, bool radial) {
  auto* shattered = makeAutoreleased<ShatteredSprite>();
  // The result is not looked at: for a null sprite, or one with a side under 1, the caller gets a
  // node without triangles, not null.
  shattered->initWithSprite(sprite, piecesX, piecesY, speedSpread, spinSpread, radial);
  return shattered;
}

bool ShatteredSprite::initWithSprite(Sprite* sprite, int piecesX, int piecesY, float speeds, float spins,
                                     bool isRadial) {
  if (!sprite || sprite->getContentSize().width < 1 || sprite->getContentSize().height < 1) return false;
  speedSpread = speeds;
  spinSpread = spins;
  radial = isRadial;
  subShatterPercent = 0;
  // The spreads and the radial flag must be set by now, as launch() and shape() read them. The
  // clamp keeps the grid array in bounds and the piece counts above zero, since they are divisors.
  shatterSprite(*sprite, std::clamp(piecesX, 1, kMaxPiecesX), std::clamp(piecesY, 1, kMaxPiecesY));
  scheduleUpdate();
  return true;
}

float ShatteredSprite::randf(float base, float spread) {
  if (spread == 0) return base;
  // At least one step, as a tiny spread would otherwise give a remainder by zero. A spread of 4
  // has 20000 steps, so the offset runs from -4 to just under -2.
  const long steps = std::max(static_cast<long>(spread * 0.5 * kRandomStepsPerUnit), 1L);
  const auto offset = static_cast<float>(lrand48() % steps / kRandomStepsPerUnit - spread);
  return tossCoin() ? base + offset : base - offset;
}

void ShatteredSprite::shatterSprite(const Sprite& sprite, int piecesX, int piecesY) {
  takeSnapshot(sprite, piecesX, piecesY);
  const Size cell(getContentSize().width / piecesX, getContentSize().height / piecesY);
  Vec2 grid[kMaxPiecesX + 1][kMaxPiecesY + 1];
  for (int i = 0; i <= piecesX; ++i) {
    for (int j = 0; j <= piecesY; ++j) {
      const Vec2 place{i + jitter(), j + jitter()};
      grid[i][j] = cell.at(place.x, place.y);
    }
  }
  triangleCount = 0;
  for (int i = 0; i < piecesX; ++i) {
    for (int j = 0; j < piecesY; ++j) {
      // Nine by eight cells would need 144 triangles. Cells add two at a time and the limit is
      // even, so the count meets it exactly, after 64 cells.
      if (triangleCount == kMaxTriangles) return logError("NeedABiggerArray!");
      addCell(grid[i][j], grid[i + 1][j], grid[i][j + 1], grid[i + 1][j + 1]);
    }
  }
}

/// With a clear margin on the right and at the top, which the jittered grid reaches into.
void ShatteredSprite::takeSnapshot(const Sprite& sprite, int piecesX, int piecesY) {
  const Size size = sprite.getContentSize();
  const auto withMargin = [](float side, int pieces) {
    // A side of 100 in 5 pieces gives 100 + 20 * 0.45 = 109, while the farthest grid point lies at
    // 5.44 * 20 = 108.8.
    return static_cast<int>(std::ceil(side + side / pieces * kJitterPercent / 100));
  };
  Sprite* copy = Sprite::createWithSpriteFrame(sprite.getSpriteFrame());
  copy->setPosition(size.center());
  const int width = withMargin(size.width, piecesX), height = withMargin(size.height, piecesY);
  initWithTexture(RenderTexture::capture(*copy, width, height), {{0, height - size.height}, size});
}

void ShatteredSprite::addCell(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topLeft, Vec2 topRight) {
  Shard& first = shards[triangleCount++];
  Shard& second = shards[triangleCount++];
  // Comes before shape(), which replaces the velocity of radial pieces.
  launch(first, {}, speedSpread);
  launch(second, {}, speedSpread);
  if (tossCoin()) {
    shape(first, {bottomLeft, bottomRight, topLeft});
    shape(second, {bottomRight, topRight, topLeft});
  } else {
    shape(first, {bottomLeft, topRight, topLeft});
    shape(second, {bottomLeft, bottomRight, topRight});
  }
}

void ShatteredSprite::launch(Shard& shard, Vec2 around, float spread) const {
  shard.velocity = Vec2{randf(around.x, spread), randf(around.y, spread)};
  shard.spin = randf(0, spinSpread);
}

void ShatteredSprite::shape(Shard& shard, const _TriangleVertices& corners) const {
  const Size snapshot = getTexture()->getContentSize();
  shard.corners = corners;
  shard.centre = getCentroid(corners);
  std::ranges::transform(corners, shard.texCoords.begin(), [snapshot](Vec2 corner) {
    return Vec2(corner.x / snapshot.width, 1 - corner.y / snapshot.height);
  });
  const Vec2 middle = getContentSize().center();
  // Speed grows with the distance from the middle: halfway to an edge gives half of speedSpread
  // along that axis.
  if (radial)
    shard.velocity = Vec2(shard.centre.x / middle.x - 1, shard.centre.y / middle.y - 1) * speedSpread;
}

void ShatteredSprite::update(float) {
  for (Shard& shard : std::span(shards).first(triangleCount)) {
    const Vec2 turn = Vec2::fromAngle(shard.spin), moved = shard.centre + shard.velocity;
    const Affine motion{turn.x, turn.y, -turn.y, turn.x, moved.x, moved.y};
    for (Vec2& corner : shard.corners) corner = motion.apply(corner - shard.centre);
    // Only now, because the corners above are measured from the old centre.
    shard.centre = moved;
  }
  if (subShatterPercent > 0 && happens(subShatterPercent)) subShatter();
}

void ShatteredSprite::subShatter() {
  if (triangleCount == 0 || triangleCount >= kMaxTriangles - 1) return;
  const auto first = shards.begin() + lrand48() % triangleCount, second = first + 1;
  const Shard whole = *first;
  const int turns = happens(kLongestEdgePercent) ? turnsToLongestEdge(whole.corners) : randomTurns();

  // Opens a slot right behind the split shard, so the halves stay neighbours and the other shards
  // keep their drawing order.
  std::shift_right(second, shards.begin() + ++triangleCount, 1);
  std::tie(first->corners, second->corners) = halve(whole.corners, turns);
  // The turns must be those used for the corners, or the picture would jump on the halves.
  std::tie(first->texCoords, second->texCoords) = halve(whole.texCoords, turns);
  for (Shard& half : std::span(first, 2)) {
    half.centre = getCentroid(half.corners);
    // Radial halves stay near the course of the whole: with a speedSpread of 4 each axis changes
    // by 0.5 to 1. Other halves forget it and get a new random course.
    launch(half, radial ? whole.velocity : Vec2(), radial ? speedSpread * kRadialSplitSpread : speedSpread);
  }
}

void ShatteredSprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (getOpacity() == 0) return;
  for (const Shard& shard : getShards()) {
    const auto vertex = [&](int i) { return Vertex{shard.corners[i], shard.texCoords[i], getColor()}; };
    renderer.drawTriangles(getTexture(), std::array{vertex(0), vertex(1), vertex(2)}, toWorld,
                           getBlendMode());
  }
}
