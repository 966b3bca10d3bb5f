/*
 * Plays a small armature frame by frame and compares the drawn pixels and the callback's events
 * with figures worked out by hand. The fixture fills a scratch package with pictures and a
 * description, registers the description, creates the puppet from it and adds it to a running
 * scene. Tests start a movement and then step frames, through drawAfter where the picture matters
 * and through stepFrames where the events do.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Format.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

// The hand is listed before its parent, so loading must not depend on parents coming first.
constexpr const char* kPuppet = R"({
  "name": "puppet",
  "bones": [
    {"name": "hand", "parent": "arm", "z": 2, "x": 30, "displays": ["green.png", "blue.png"]},
    {"name": "arm", "z": 1, "y": 20, "displays": ["red.png"]}
  ],
  "movements": [
    {"name": "swing", "frames": 61, "keys": {"arm": [{"frame": 0}, {"frame": 60, "rotation": 180}], "hand": [{"frame": 0}]}},
    {"name": "slide", "frames": 120, "speed": 2, "keys": {"hand": [
      {"frame": 20, "easing": 4}, {"frame": 60, "x": 40, "alpha": 0, "tween": false}, {"frame": 100, "display": 1}]}},
    {"name": "idle", "frames": 30, "loop": true}
  ],
  "pivots": {"red": [0, 0.5]}
})";

struct ArmatureTest : testing::Test {
  ArmatureTest() {
    package.add("red.png", Image(30, 10, kRed));
    package.add("green.png", Image(10, 10, kGreen));
    package.add("blue.png", Image(10, 10, kBlue));
    package.add("puppet.ExportJson", kPuppet);
    // The description has to be in the package before it is registered, and registered before
    // create looks it up by name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("puppet.ExportJson");
    puppet = Armature::create("puppet");
    puppet->setPosition(50, 50);
    puppet->setMovementCallback([this](Armature*, MovementEvent event, const std::string& movement) {
      events.push_back(format("%s %d", movement.c_str(), static_cast<int>(event)));
    });
    scene->addChild(puppet);
  }

  // Frames add up over calls: drawAfter(5) followed by drawAfter(15) shows the state after 20
  // steps.
  Rect drawAfter(int frames) {
    stepFrames(frames);
    canvas.draw(scene);
    return canvas.getInkBox();
  }

  ScratchPackage package;
  Canvas canvas{{150, 150}};
  Scene* scene = runNewScene();
  Armature* puppet;
  std::vector<std::string> events;
};

TEST_F(ArmatureTest, ItsContentIsTheRestPoseAndChildrenTurnWithTheirParent) {
  // The arm's pivot is the middle of its left edge at (50, 70), so red spans x 50 to 80. The hand
  // is centred on (80, 70) and reaches x 85.
  EXPECT_THAT(drawAfter(1), isAbout(Rect(50, 65, 35, 10), 0));
  EXPECT_THAT(puppet->getBoundingBox(), isAbout(Rect(50, 65, 35, 10), 0.01f));
  EXPECT_EQ(canvas.at(77, 70), kGreen) << "the higher z is in front";
  puppet->play("swing");
  // Halfway to 180 degrees the arm hangs straight down from (50, 70) and carries the hand to (50,
  // 40).
  EXPECT_THAT(drawAfter(30), isAbout(Rect(45, 35, 10, 35)));
  EXPECT_EQ(canvas.at(50, 40), kGreen);
}

TEST_F(ArmatureTest, KeysEaseHoldAndSwitchPictures) {
  puppet->play("slide");
  EXPECT_EQ(drawAfter(5), Rect()) << "no bone has had a key yet";
  // At speed 2 the 20 steps reach frame 40, midway between the keys at 20 and 60. Easing 4 turns
  // 0.5 into 0.25, so x has moved 10 of 40 and three quarters of the opacity is left: green 191.
  EXPECT_THAT(drawAfter(15), isAbout(Rect(85, 65, 10, 10)));
  EXPECT_THAT(canvas.at(90, 70), isAbout(Color{0, 191, 0}));
  EXPECT_EQ(drawAfter(25), Rect()) << "the transparent key holds";
  EXPECT_THAT(drawAfter(100), isAbout(Rect(75, 65, 10, 10)));
  EXPECT_EQ(canvas.at(80, 70), kBlue);
}

TEST_F(ArmatureTest, AListPlaysOnceInOrderAndALoopGoesOn) {
  puppet->playWithNames({"idle", "unknown", "slide"});
  stepFrames(89);
  // In a list "idle" ends after one pass of 30 steps although it loops by itself, and the unknown
  // name is passed over. "slide" needs 60 steps for its 120 frames, so the list ends at step 90.
  EXPECT_THAT(events, ElementsAre("idle 0", "idle 1", "slide 0"));
  stepFrames(1);
  EXPECT_EQ(events.back(), "slide 1");
  EXPECT_FALSE(puppet->isPlaying());

  events.clear();
  puppet->setSpeedScale(2);
  puppet->play("idle");
  stepFrames(31);
  puppet->pauseAnimation();
  stepFrames(100);
  // Doubled speed makes a round 15 steps long, so loops end at steps 15 and 30. The paused steps
  // add nothing.
  EXPECT_THAT(events, ElementsAre("idle 0", "idle 2", "idle 2"));
}

TEST_F(ArmatureTest, TheCallbackMayPlayOnOrRemoveTheArmature) {
  puppet->setMovementCallback([](Armature* armature, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete) return;
    // Playing "slide" here drops the "idle" still waiting in the list.
    movement == "swing" ? armature->play("slide") : armature->removeFromParent();
  });
  puppet->playWithNames({"swing", "idle"});
  stepFrames(62);
  EXPECT_EQ(puppet->getCurrentMovement(), "slide");
  stepFrames(60);
  EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ArmatureTest, BadDataIsReportedAndHarmless) {
  package.add("bad.ExportJson", "[]");
  package.add("knot.ExportJson",
              R"({"name": "knot", "bones": [{"name": "a", "parent": "a", "displays": ["absent.png"]}],
    "movements": [{"name": "go", "loop": true, "keys": {"a": [{"display": 9}], "b": [{}]}}]})");
  // The puppet would otherwise leave ink in the box that is expected to be empty.
  puppet->removeFromParent();
  for (const std::string name : {"bad", "knot"}) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo(name + ".ExportJson");
    Armature* armature = Armature::create(name);
    scene->addChild(armature);
    armature->play("go");
    EXPECT_EQ(drawAfter(2), Rect());
    EXPECT_FALSE(armature->isPlaying());
  }
  EXPECT_THAT(reportedAssets(), ElementsAre("absent.png", "armature bad", "bad.ExportJson", "movement go"));
}

}  // namespace
