/*
 * Plays the comic scenes in a windowless-style session and follows them from opening to handover.
 * The fixture pushes a scene, steps one frame and then keeps a weak pointer to its layer, through
 * which the tests read the current movement and notice when the layer is gone. Time passes through
 * the session, except in the double tap test, which shifts the wall clock. The parameterised tests
 * repeat whole comics in two window shapes and look at captured frames for gaps.
 */
#include <gmock/gmock.h>

#include "Classes/effects/comics/ComicsLayer.h"
#include "Classes/effects/comics/ComicsWorldLayer.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/WeakPtr.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/ScratchPackage.h"
#include "tools/dev/Session.h"

using namespace engine;
using puzzle::ComicsWorldLayer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOnThePicture{360, 700};
constexpr float kFadeSeconds = 0.8f;

Director& director() {
  return *Director::getInstance();
}

void startMusic() {
  Audio::getInstance()->playMusic("sounds_ogg/ComicsBackground.ogg");
}

/// Whether the pictures reach all four corners of the window, so that the layer's own colour is not seen.
bool fillsWindow(dev::Session& session, ComicPageLayer& layer) {
  // A strong colour given to the layer at full opacity shows wherever no picture covers it. The
  // layer keeps this colour afterwards.
  constexpr Color kMarker{0, 255, 0};
  // The lower samples are taken this far up from the frame's height: in a frame of 640 rows they
  // read row 626, not 639.
  constexpr int kAboveProgressBar = 14;
  layer.setColor(kMarker);
  layer.setOpacity(255);
  const Image frame = session.capture();
  for (const int x : {0, frame.getWidth() - 1}) {
    for (const int y : {0, frame.getHeight() - kAboveProgressBar}) {
      if (frame.at(x, y) == kMarker) return false;
    }
  }
  return true;
}

class ComicsTest : public testing::Test {
 protected:
  // The window size must be known when the session is built, so a derived fixture passes it in
  // here.
  explicit ComicsTest(Size window = Director::kDefaultSize) : session({.size = window, .saves = false}) {}

  // Loads the cache before creating the scene. A null `following` is allowed and gives a comic
  // with nowhere to go.
  void openCutScene(Scene* following) {
    ComicsLayer::PreloadCache();
    open(ComicsLayer::createScene(following));
  }

  // The layer is looked up after a frame has been stepped, since the push comes just before it.
  // The pointer is replaced on each call, so one test can open several comics in turn.
  void open(Scene* scene) {
    scene->setScene();
    director().pushScene(scene);
    session.step();
    layer = director().getRunningLayer<ComicPageLayer>();
  }

  /// The movements that play until `last` starts, each seen to fill the window.
  std::vector<std::string> watchUntil(const std::string& last) {
    // While this is empty any movement counts as new, so the one already playing is recorded at
    // once.
    std::vector<std::string> seen;
    const Armature& armature = *layer->getArmature();
    while (seen.empty() || seen.back() != last) {
      const auto hasChanged = [&] { return seen.empty() || armature.getCurrentMovement() != seen.back(); };
      // If no change comes in time the list is returned short, and the caller's comparison then
      // shows how far the story got.
      if (!session.waitUntil(hasChanged)) break;
      seen.push_back(armature.getCurrentMovement());
      EXPECT_TRUE(fillsWindow(session, *layer)) << seen.back();
    }
    return seen;
  }

  // Waits 1.3 seconds, the fade and a margin of half a second, before it looks at the running
  // scene. It therefore moves time on for whatever follows it.
  bool isHandedOver() {
    session.wait(kFadeSeconds + 0.5f);
    return director().getRunningScene() == next;
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // scene is created and outlives it.
  dev::Session session;
  // The strong reference keeps the scene alive for the comparisons, whatever the director does
  // with it.
  RefPtr<Scene> next = Scene::create();
  // Becomes empty when the layer is destroyed, which is how the tests see that a comic was
  // released.
  WeakPtr<ComicPageLayer> layer;
};

TEST_F(ComicsTest, EveryKeyOfTheStoryShowsAPictureOfItsRecordedShape) {
  // Loaded twice on purpose: the checks below must hold when the comic is opened again with its
  // data already loaded.
  ComicsLayer::PreloadCache();
  ComicsLayer::PreloadCache();
  const ArmatureDataManager& manager = *ArmatureDataManager::getInstance();
  const std::vector<BoneData>& bones = manager.getArmatureData("comics2015")->bones;

  for (const BoneData& bone : bones) {
    for (const DisplayData& display : bone.displays) {
      const SpriteFrame* picture = SpriteFrameCache::getInstance()->getSpriteFrameByName(display.name);
      ASSERT_TRUE(picture) << display.name;
      // The records are named without the picture's ending: "Girl.png" is looked up as "Girl". A
      // name without a dot stays whole.
      const TextureData* record = manager.getTextureData(display.name.substr(0, display.name.rfind('.')));
      // Without a record there is nothing to compare with, and a height of zero would make the
      // ratio meaningless.
      if (!record || record->size.height == 0) continue;
      const Size drawn = picture->getFullSize();
      EXPECT_NEAR(drawn.width / drawn.height, record->size.width / record->size.height, 0.01) << display.name;
    }
  }
  for (const MovementData& movement : manager.getAnimationData("comics2015")->movements) {
    for (const MovementBoneData& track : movement.bones) {
      SCOPED_TRACE(movement.name + ", " + track.name);
      const auto bone = std::ranges::find(bones, track.name, &BoneData::name);
      ASSERT_NE(bone, bones.end());
      // Two keys on the same frame pass; a step backwards does not.
      EXPECT_TRUE(std::ranges::is_sorted(track.keyFrames, {}, &KeyFrameData::frame));
      // The signed size matters: a negative index stays below it and is accepted, where an
      // unsigned comparison would turn it into a huge number.
      for (const KeyFrameData& key : track.keyFrames) EXPECT_LT(key.displayIndex, std::ssize(bone->displays));
    }
  }
}

TEST_F(ComicsTest, SkipEndsItOnceAndStopsTheMusic) {
  startMusic();
  openCutScene(next);
  session.tap("Skip");
  EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());
  EXPECT_FALSE(layer->getArmature()->isPlaying());

  // Music started again after the first tap shows whether the second one does anything: were it
  // handled, the music would stop again.
  startMusic();
  session.tap("Skip");
  EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());
  EXPECT_TRUE(isHandedOver());
}

TEST_F(ComicsTest, OnlyAQuickSecondTapEndsIt) {
  openCutScene(next);
  // Moves the clock first and then taps, so each pause is measured from the tap before it.
  const auto tapAfter = [&](double seconds) {
    Clock::shiftWallClock(seconds);
    InputDispatcher::getInstance()->touchDown(kOnThePicture);
    InputDispatcher::getInstance()->touchUp(kOnThePicture);
  };
  // The third pause is a tenth of a second in microseconds that wrap at 32 bits.
  for (const double pause : {0.0, 0.34, 4295.067296, -0.1}) {
    // The wrapping pause is 4295067296 microseconds. Less 4294967296, which is 2 to the power of
    // 32, that leaves 100000, which would pass for a quick tap. The last pause sets the clock
    // back.
    tapAfter(pause);
    EXPECT_TRUE(layer->getArmature()->isPlaying()) << pause;
  }
  // Pairs with the last tap of the loop. Together with the 0.34 refused above, this puts the limit
  // at 0.3 seconds or slightly more.
  tapAfter(0.3);
  EXPECT_TRUE(isHandedOver());
}

TEST_F(ComicsTest, WithoutANextSceneItStaysOnItsCover) {
  openCutScene(nullptr);
  session.tap("Skip");
  session.wait(3);
  // After three seconds, well past the fade, the same layer must still be the running one.
  EXPECT_EQ(director().getRunningLayer<ComicPageLayer>(), layer.get());
  EXPECT_EQ(session.capture().at(360, 640), kBlack);
}

TEST_F(ComicsTest, TheMapHasNoThirdComic) {
  EXPECT_EQ(ComicsWorldLayer::create(3, nullptr, false), nullptr);
}

class WholeComicTest : public ComicsTest, public testing::WithParamInterface<Size> {
 protected:
  WholeComicTest() : ComicsTest(GetParam()) {}

  // Brackets the moment of release: once the armature stops, the layer must still exist after 0.7
  // seconds and be gone after 0.9.
  void expectPopAfter(const std::vector<std::string>& movements) {
    EXPECT_EQ(watchUntil(movements.back()), movements);
    ASSERT_TRUE(session.waitUntil([&] { return !layer->getArmature()->isPlaying(); }));
    EXPECT_TRUE(fillsWindow(session, *layer));
    session.wait(kFadeSeconds - 0.1f);
    EXPECT_TRUE(layer);
    session.wait(0.2f);
    EXPECT_FALSE(layer);
    EXPECT_EQ(director().getRunningScene(), next);
  }
};

TEST_P(WholeComicTest, TheStoryPlaysInOrderZoomsAndHandsOver) {
  openCutScene(next);
  // Taken before the zoom begins, so that later values can be compared as a ratio in either
  // window.
  const float scale = layer->getArmature()->getScale();
  EXPECT_THAT(watchUntil("Bad_Boy_Teddy_Running"),
              ElementsAre("Comics_Man", "Girl", "Girl__Throwing_Ball", "Girl_Frame", "Girl_Giraffe_Doll",
                          "Good_Boy_Bunny_Doll", "Bad_Boy", "Bad_Boy_Frame", "Bad_Boy_Throwing_Ball",
                          "Bad_Boy_Teddy_Running"));
  startMusic();
  // Two seconds into the last movement the scale is untouched; four seconds later it has grown by
  // a tenth. A change to the zoom's delay or length has to keep both points.
  session.wait(2);
  EXPECT_EQ(layer->getArmature()->getScale(), scale);
  session.wait(4);
  EXPECT_NEAR(layer->getArmature()->getScale() / scale, 1.1, 0.005);
  EXPECT_TRUE(fillsWindow(session, *layer));
  EXPECT_TRUE(Audio::getInstance()->isMusicPlaying()) << "it has not ended yet";

  EXPECT_TRUE(isHandedOver());
  EXPECT_FALSE(layer);
  EXPECT_THAT(test::reportedAssets(), IsEmpty());
}

TEST_P(WholeComicTest, TheMapsComicsPlayAndReturnToTheScreenBelow) {
  // Puts `next` at the bottom of the stack, so that it is the scene uncovered when a comic is
  // popped.
  director().replaceScene(next);
  startMusic();
  puzzle::SharedMembers::getInstance()->SetIfMusic(false);
  open(ComicsWorldLayer::createScene(ComicsWorldLayer::kClownValle, nullptr, false));
  expectPopAfter({"BearBlink", "BearWalck"});
  EXPECT_TRUE(Audio::getInstance()->isMusicPlaying()) << "music that is switched off is left alone";

  puzzle::SharedMembers::getInstance()->SetIfMusic(true);
  open(ComicsWorldLayer::createScene(ComicsWorldLayer::kAirBaloon, nullptr, true));
  expectPopAfter({"AirBaloon"});
  EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());
  EXPECT_THAT(test::reportedAssets(), IsEmpty());
}

// Ratios of 9:16 and 3:4, so that pictures that fill the narrow window can still be caught leaving
// gaps in the wide one.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, WholeComicTest, testing::Values(Size(360, 640), Size(480, 640)));

}  // namespace
