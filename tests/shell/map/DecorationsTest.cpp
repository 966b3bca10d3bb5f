/*
 * Builds map figures from a tiny package written by the fixture and checks how they load, where
 * they are drawn and how they answer a touch. A figure asks for its sheets first, and its armature
 * is made through callbacks once they are there. The two coloured parts make a mirrored figure
 * easy to tell by single pixels.
 */
#include <gmock/gmock.h>

#include "Classes/shell/map/LazyNodeArmature.h"
#include "Classes/shell/map/MapDecorations.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;

namespace {

/// A red body with a green head to its right.
constexpr const char* kSheep = R"({
  "name": "sheep",
  "bones": [{"name": "body", "x": -5, "displays": ["body.png"]}, {"name": "head", "x": 5, "displays": ["head.png"]}],
  "movements": [
    {"name": "graze", "frames": 30, "keys": {"body": [{"frame": 0}], "head": [{"frame": 0}]}},
    {"name": "hop", "frames": 30, "keys": {"body": [{"frame": 0}], "head": [{"frame": 0}]}}
  ]
})";

class Decorations : public testing::Test {
 protected:
  Decorations() {
    addSheet("body", kRed);
    addSheet("head", kGreen);
    package.add("sheep.ExportJson", kSheep);
    // Keeps the textures pending until frames are stepped, so a test can see a figure that is
    // still loading.
    TextureCache::getInstance()->setWaitsForLoader(true);
  }

  // The sheet holds one frame of 10 by 10, named after the part with .png added. The displays in
  // kSheep refer to it by that name.
  void addSheet(const std::string& part, Color color) {
    package.add(part + "_sheet.png", Image(10, 10, color));
    package.addPlist(part + ".plist", "<key>texture</key><string>" + part + "_sheet.png</string>" +
                                          "<key>frames</key><dict><key>" + part + ".png</key><dict>" +
                                          "<key>width</key><integer>10</integer>" +
                                          "<key>height</key><integer>10</integer></dict></dict>");
  }

  /// At twice its size, at (60, 70).
  LazyNodeArmature* addSheep(bool mirrored) {
    // Runs after addSheep has returned, so mirrored is captured by value: a reference to it would
    // dangle.
    const auto makeSheep = [this, mirrored](LazyNodeArmature* node) {
      return puzzle::addAnimatedItemToMap(*node->GetBatch(), spot, "sheep", 1, 0, mirrored);
    };
    LazyNodeArmature* sheep = LazyNodeArmature::create(
        {.onLoaded = [] { ArmatureDataManager::getInstance()->addArmatureFileInfo("sheep.ExportJson"); },
         .plists = {"body.plist", "head.plist"},
         .images = {"body_sheet.png", "head_sheet.png"},
         .touchMovement = "hop",
         .idleMovement = "graze",
         .touchSize = {20, 10},
         .makeArmature = makeSheep});
    scene->addChild(sheep);
    sheep->asyncLoad();
    return sheep;
  }

  ScratchPackage package;
  Canvas canvas;
  Scene* scene = runNewScene();
  // A design width of half the window doubles all sizes, so x 30 lands at 60. The 15 becomes 30
  // and, taken down from the map height of 100, gives a y of 70.
  const puzzle::MapSpot spot{.designWidth = visibleSize().width / 2, .mapHeight = 100, .point = {30, 15}};
};

TEST_F(Decorations, AFigureAppearsMirroredOnItsSpotOnceItsSheetsHaveLoadedInAnyOrder) {
  // The second sheet is loaded ahead of the first, and the figure must still wait for both.
  TextureCache::getInstance()->addImage("head_sheet.png");
  LazyNodeArmature* sheep = addSheep(true);
  EXPECT_TRUE(sheep->isCaching() && !sheep->isLoaded());

  stepFrames(2);
  canvas.draw(scene);
  EXPECT_TRUE(sheep->isLoaded() && !sheep->isCaching());
  // Two parts of 10 by 10 side by side, doubled, make 40 by 20 around (60, 70). The head is on the
  // right in kSheep, so green at x 50 shows the mirroring.
  EXPECT_EQ(canvas.getInkBox(), Rect(40, 60, 40, 20));
  EXPECT_EQ(canvas.at(50, 70), kGreen);
  EXPECT_EQ(canvas.at(70, 70), kRed);
  EXPECT_THAT(reportedAssets(), testing::IsEmpty());
}

TEST_F(Decorations, AFigureAnswersATouchOnlyAtRestAndStartsOverWhenItComesBackIntoSight) {
  LazyNodeArmature* sheep = addSheep(false);
  stepFrames(3);
  const Armature& armature = *sheep->GetArmature();
  sheep->TouchedEvent({60, 70});
  // The touch hit the figure but came while it was still grazing, so it is ignored.
  EXPECT_EQ(armature.getCurrentMovement(), "graze");

  stepSeconds(2);
  // The touch size of 20 by 10 is doubled too and reaches from 40 to 80 across and from 60 to 80
  // up. This point misses by one, the next one lies just inside.
  sheep->TouchedEvent({81, 70});
  EXPECT_FALSE(armature.isPlaying());
  sheep->TouchedEvent({79, 79});
  EXPECT_TRUE(armature.isPlaying());

  // Out of sight the armature is hidden but not destroyed, so the reference stays valid. Back in
  // sight it grazes again instead of going on with the hop.
  sheep->releaseViewLoad();
  EXPECT_FALSE(armature.isVisible());
  sheep->forceLoad();
  EXPECT_TRUE(armature.isVisible());
  EXPECT_EQ(armature.getCurrentMovement(), "graze");
}

TEST_F(Decorations, FireworksBurnOnAtTheirSpot) {
  ParticleSystem* fireworks = puzzle::createFireworksNode(spot, {.emissionRate = 20, .startSize = 8});
  scene->addChild(fireworks);
  // Long enough that fireworks with a limited burning time would have gone out.
  stepSeconds(30);
  EXPECT_EQ(fireworks->getPosition(), Vec2(60, 70));
  EXPECT_GT(fireworks->getParticleCount(), 0);
}

}  // namespace
