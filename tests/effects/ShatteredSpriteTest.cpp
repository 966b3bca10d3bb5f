/*
 * Breaks a small four-coloured picture into triangles and checks how they are drawn, counted,
 * thrown and split. Most tests read the shards directly, where each has corners for its shape,
 * texture coordinates for its part of the picture, a centre and a velocity. The first test instead
 * draws the pieces before and after they scatter.
 */
#include "Classes/effects/ShatteredSprite.h"

#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;

namespace {

ShatteredSprite* shatter(int piecesX, int piecesY, bool radial = false) {
  return ShatteredSprite::shatterWithSprite(makeSprite(makeQuarters(80)), piecesX, piecesY, 2, 0.05f, radial);
}

// The member pointer selects which triangle of a shard to sum. Each adds half the size of the
// cross product of two sides: (0, 0), (40, 0), (0, 40) gives 800. The absolute value keeps the
// order of the corners from mattering.
float getArea(const ShatteredSprite& sprite, _TriangleVertices ShatteredSprite::Shard::*points) {
  float area = 0;
  for (const auto& shard : sprite.getShards()) {
    const auto& [a, b, c] = shard.*points;
    area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
  }
  return area;
}

TEST(ShatteredSpriteTest, StartsAsThePictureThenScattersAndFades) {
  Canvas canvas({200, 200});
  Scene* scene = runNewScene();
  ShatteredSprite* pieces = shatter(5, 4);
  pieces->setPosition(100, 100);
  scene->addChild(pieces);
  canvas.draw(scene);
  // Centred on 100, the 80 wide picture spans 60 to 140, so these points are the middles of its
  // quarters.
  EXPECT_THAT((std::vector{canvas.at(80, 120), canvas.at(120, 120), canvas.at(80, 80), canvas.at(120, 80)}),
              testing::ElementsAre(kRed, kGreen, kBlue, kWhite));
  EXPECT_EQ(canvas.getInkBox().maxX(), 140) << "pieces beyond the picture's edge are clear";
  EXPECT_EQ(canvas.getStats().drawCalls, 1);

  stepFrames(20);
  canvas.draw(scene);
  EXPECT_GT(canvas.getInkBox().size.width, 110);
  // At this opacity what is left must be too faint to count as ink.
  pieces->setOpacity(5);
  canvas.draw(scene);
  EXPECT_EQ(canvas.getInkBox(), Rect());
}

TEST(ShatteredSpriteTest, PieceCountsAreClampedToTheTables) {
  const struct {
    // Each cell makes two triangles, so 5 by 4 gives 40. Counts below one become one, 500 across
    // becomes 9 and 500 down becomes 8. The 9 by 8 grid would need 144 and is cut to 128.
    int across, down;
    size_t triangles;
  } cases[] = {{5, 4, 40}, {2, 2, 8}, {9, 8, 128}, {0, -3, 2}, {500, 1, 18}, {1, 500, 16}};
  for (const auto& [across, down, triangles] : cases)
    EXPECT_EQ(shatter(across, down)->getShards().size(), triangles);
  EXPECT_TRUE(ShatteredSprite::shatterWithSprite(Sprite::create(), 2, 2, 2, 0, true)->getShards().empty());
}

TEST(ShatteredSpriteTest, RandomValuesKeepTheirDistanceAndTinySpreadsAreSafe) {
  int above = 0;
  for (int i = 0; i < 1000; ++i) {
    const float offset = ShatteredSprite::randf(10, 2) - 10;
    // The offset is never less than half the spread, so no value lands near the middle.
    ASSERT_THAT(std::abs(offset), testing::AllOf(testing::Gt(1), testing::Le(2)));
    above += offset > 0;
  }
  // For 1000 even chances the standard deviation is about 16, so a margin of 80 is five of them
  // and fails very rarely by luck.
  EXPECT_NEAR(above, 500, 80);
  EXPECT_EQ(ShatteredSprite::randf(10, 0), 10);
  EXPECT_NEAR(ShatteredSprite::randf(0, 1e-5f), 0, 1e-5f);
}

TEST(ShatteredSpriteTest, RadialPiecesFlyOutFromTheMiddle) {
  for (const auto& shard : shatter(4, 4, true)->getShards()) {
    // Velocity is the distance from the picture's middle divided by 20: a centre at (60, 40) moves
    // by (1, 0).
    EXPECT_LT(shard.velocity.distance((shard.centre - Vec2(40, 40)) / 20), 1e-4);
  }
}

TEST(ShatteredSpriteTest, SplittingLosesNoneOfThePictureAndStopsAtTheLimit) {
  ShatteredSprite* pieces = shatter(2, 2);
  const float shapes = getArea(*pieces, &ShatteredSprite::Shard::corners);
  const float picture = getArea(*pieces, &ShatteredSprite::Shard::texCoords);
  // Makes splitting certain rather than random, so the count surely reaches its limit within the
  // updates below.
  pieces->setcc_subShatterPercent(100);
  for (int frame = 0; frame < 150; ++frame) pieces->update(0);
  EXPECT_EQ(pieces->getShards().size(), 127u);
  // Splitting must share out a triangle without gaps or overlaps, in its shape as well as in its
  // part of the picture, so both sums stay as they were.
  EXPECT_NEAR(getArea(*pieces, &ShatteredSprite::Shard::corners), shapes, 5);
  EXPECT_NEAR(getArea(*pieces, &ShatteredSprite::Shard::texCoords), picture, 1e-4);
}

}  // namespace
