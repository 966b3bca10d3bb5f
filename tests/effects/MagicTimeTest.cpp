/*
 * Plays one armature animation to its end and checks the number of pieces drawn at three moments
 * and the exact frame on which it stops.
 */
#include "Classes/effects/animation/MagicTime.h"

#include "engine/armature/Armature.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;

TEST(MagicTimeTest, AppearsStaysAndLeavesIn136Frames) {
  Canvas canvas({900, 1100});
  Scene* scene = runNewScene();
  // The second call repeats the registration, and the armature must still work afterwards.
  Append_magictime2_ExportJson();
  Append_magictime2_ExportJson();
  Armature* magic = Armature::create("magictime2");
  EXPECT_NEAR(magic->getContentSize().width, 851, 1);
  magic->setPosition(500, 500);
  scene->addChild(magic);
  magic->play("Animation1");

  // Counts frames from the previous call, so the samples fall on frames 50, 95 and 135.
  const auto piecesAfter = [&](int frames) {
    stepFrames(frames);
    canvas.draw(scene);
    return canvas.getStats().quads;
  };
  EXPECT_EQ(piecesAfter(50), 4);
  EXPECT_EQ(piecesAfter(45), 5) << "the sparks have joined";
  EXPECT_EQ(piecesAfter(40), 0);
  EXPECT_TRUE(magic->isPlaying());
  // Frame 136: the animation was still playing one frame earlier.
  stepFrames();
  EXPECT_FALSE(magic->isPlaying());
  EXPECT_THAT(reportedAssets(), testing::IsEmpty());
}
