/*
 * Draws sprites and their relatives and checks where the ink falls and which colour shows at
 * chosen points. The test picture has four coloured quarters, red and green above blue and white,
 * so a turn, a flip or a wrong part is seen from single pixels. The fixture supplies a scratch
 * package, a canvas and a running scene, and show puts a node's bottom left corner on its
 * position. The physics tests use a Box2D world at 10 points to the metre.
 */
#include <box2d/box2d.h>

#include "engine/actions/Actions.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/PhysicsDebugDraw.h"
#include "engine/render/PhysicsSprite.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/SpriteActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct SpriteTest : testing::Test {
  template <class T>
  T* show(T* node) {
    node->setAnchorPoint({0, 0});
    scene->addChild(node);
    return node;
  }

  /// "part.png" is the green quarter, trimmed from a picture of 50 x 60.
  void loadSheet(const std::string& moreKeys = "") {
    package.add("sheets/sheet.png", makeQuarters(40));
    package.addPlist("sheets/sheet.plist", R"(
      <key>texture</key><string>sheet.png</string>
      <key>frames</key><dict><key>part.png</key><dict>
        <key>x</key><integer>20</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>20</integer><key>height</key><integer>20</integer>
        <key>left</key><integer>5</integer><key>top</key><integer>10</integer>
        <key>fullWidth</key><integer>50</integer><key>fullHeight</key><integer>60</integer>)" +
                                               moreKeys + "</dict></dict>");
    // The plist names its texture without a folder, so the picture is looked for beside the plist.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/sheet.plist");
  }

  ScratchPackage package;
  Canvas canvas;
  Scene* scene = runNewScene();
};

TEST_F(SpriteTest, StandsUprightAndTurnsClockwise) {
  package.add("quarters.png", makeQuarters(40));
  Sprite* sprite = Sprite::create("quarters.png");
  sprite->setPosition(50, 50);
  const auto topLeftAndRight = [&] {
    canvas.draw(sprite);
    return std::vector{canvas.at(40, 60), canvas.at(60, 60)};
  };
  EXPECT_THAT(topLeftAndRight(), ElementsAre(kRed, kGreen));
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(30, 30, 40, 40), 0));
  sprite->setRotation(90);
  // After a clockwise quarter turn the old bottom left is at the top left, and the old top left at
  // the top right.
  EXPECT_THAT(topLeftAndRight(), ElementsAre(kBlue, kRed));
  sprite->setRotation(0);
  sprite->setScale(1, -1);
  EXPECT_THAT(topLeftAndRight(), ElementsAre(kBlue, kWhite));
}

TEST_F(SpriteTest, ATrimmedFrameKeepsItsSizeAndPlace) {
  loadSheet();
  Sprite* sprite = show(Sprite::createWithSpriteFrameName("part.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(50, 60));
  canvas.draw(scene);
  // The offset from the top becomes one from the bottom: 60 - 10 - 20 = 30.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(5, 30, 20, 20), 0));
  EXPECT_EQ(canvas.at(15, 40), kGreen);
}

TEST_F(SpriteTest, AFrameThatIsStoredSmallIsShownAtItsZoom) {
  loadSheet("<key>zoom</key><real>1.5</real>");
  Sprite* sprite = show(Sprite::createWithSpriteFrameName("part.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(75, 90));
  canvas.draw(scene);
  // The zoom applies to the size, the offsets and the drawn part alike: 5 * 1.5 = 7.5 and 30 * 1.5
  // = 45.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(7.5f, 45, 30, 30)));
}

TEST_F(SpriteTest, BadFilesAreReportedAndDrawNothing) {
  package.add("whole.png", makeQuarters(40));
  package.add("cut.png", FileUtils::getInstance()->readAsset("whole.png")->substr(0, 50));
  package.add("text.png", "not a picture");
  package.addPlist("odd.plist", "<key>frames</key><integer>3</integer>");
  // Each bad file is used by three kinds of node but appears once in the report.
  for (const char* file : {"absent.png", "cut.png", "text.png"}) {
    show(Sprite::create(file));
    show(ProgressBar::create(Sprite::create(file)))->setPercentage(50);
    show(NineSliceSprite::create(file))->setContentSize({50, 50});
  }
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("odd.plist");
  // Asking the cache directly is allowed to fail quietly, so "probed.png" is absent from the
  // report. Creating a sprite by frame name is not, so "needed.png" is listed.
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("probed.png"), nullptr);
  show(Sprite::createWithSpriteFrameName("needed.png"));
  canvas.draw(scene);
  EXPECT_EQ(canvas.getStats().quads, 0);
  EXPECT_THAT(reportedAssets(), ElementsAre("absent.png", "cut.png", "needed.png", "odd.plist", "text.png"));
}

TEST_F(SpriteTest, AnAnimationGivesEachFrameItsTimeAndKeepsTheLast) {
  Texture* sheet = Texture::createWithImage(makeQuarters(40));
  // The null frame must be left out and take no time, or the first reading would not be 1.
  SpriteFrames frames{nullptr};
  for (int width : {1, 2, 3}) frames.push_back(SpriteFrame::createWithTexture(sheet, {0, 0, width, 1}));
  Sprite* sprite = show(Sprite::create());
  sprite->runAction(act::animate(frames, 0.2f));
  std::vector<float> widths;
  // These waits read at 0.1, 0.3, 0.5 and 0.7 seconds, in the middle of each 0.2 second frame and
  // once after the end.
  for (float wait : {0.1f, 0.2f, 0.2f, 0.2f}) {
    stepSeconds(wait);
    widths.push_back(sprite->getContentSize().width);
  }
  EXPECT_THAT(widths, ElementsAre(1, 2, 3, 3));
  EXPECT_FALSE(sprite->hasRunningActions());
}

TEST_F(SpriteTest, NineSlicesKeepTheirCorners) {
  package.add("quarters.png", makeQuarters(40));
  // Only the green quarter's bottom-left part stretches.
  NineSliceSprite* panel = show(NineSliceSprite::create("quarters.png", {24, 4, 4, 24}));
  panel->setContentSize({90, 80});
  canvas.draw(scene);
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(0, 0, 90, 80), 0));
  // The quarters meet at (20, 20) in the picture. Those points lie in the unstretched part, so
  // they stay there at the new size.
  EXPECT_THAT((std::vector{canvas.at(19, 20), canvas.at(20, 20), canvas.at(19, 19), canvas.at(20, 19)}),
              ElementsAre(kRed, kGreen, kBlue, kWhite));

  // Smaller than the 24 + 4 that the fixed borders need, so the borders have to shrink to stay
  // inside.
  panel->setContentSize({14, 14});
  canvas.draw(scene);
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(0, 0, 14, 14), 0));
}

TEST_F(SpriteTest, AProgressBarUncoversItsPicture) {
  ProgressBar* bar = show(ProgressBar::create(makeSprite(makeQuarters(40))));
  bar->setPercentage(25);
  canvas.draw(scene);
  // A quarter of 40 is 10, uncovered from the left by default.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(0, 0, 10, 40), 0));
  EXPECT_EQ(canvas.at(8, 30), kRed);

  bar->setMidpoint({0.5f, 0});
  // Zero for x keeps the full width at any percentage, so the bar now grows in height, from the
  // midpoint at the bottom.
  bar->setBarChangeRate({0, 1});
  bar->runAction(act::progressTo(1, 125));
  stepSeconds(0.25f);
  canvas.draw(scene);
  // A quarter of the way from 25 to 125 is 50 percent, so 20 of the 40 rows show.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(0, 0, 40, 20), 0));
  EXPECT_EQ(canvas.at(8, 15), kBlue);
  stepSeconds(1);
  // The action aims at 125, but the percentage stops at 100.
  EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(SpriteTest, AStreakTrailsFadesAndResets) {
  package.add("ribbon.png", Image(8, 8, kWhite));
  MotionStreak* streak = show(MotionStreak::create(0.5f, 3, 10, kWhite, "ribbon.png"));
  const auto sweep = [&] {
    // The frame step is part of the loop's increment, so the streak sees each position for one
    // frame. The 17 steps take less than the fade time of half a second, so the tail is still
    // visible.
    for (int x = 10; x <= 90; x += 5, stepFrames()) streak->setPosition(x, 50);
    canvas.draw(scene);
  };
  sweep();
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(10, 45, 80, 10)));
  // The tail is older than the head and must have faded noticeably more.
  EXPECT_GT(canvas.at(85, 50).r, canvas.at(15, 50).r + 80);
  stepSeconds(0.6f);
  canvas.draw(scene);
  EXPECT_EQ(canvas.getInkBox(), Rect());

  sweep();
  // Without the reset, the jump to (10, 10) would draw a ribbon from the end of the sweep.
  streak->reset();
  streak->setPosition(10, 10);
  stepFrames();
  canvas.draw(scene);
  EXPECT_EQ(canvas.getInkBox(), Rect());
}

b2Body* addBall(b2World& world, b2Vec2 position) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = position;
  b2Body* body = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = 2;
  // Box2D copies the shape into the fixture, so the local circle may go out of scope.
  body->CreateFixture(&circle, 1);
  return body;
}

TEST_F(SpriteTest, APhysicsSpriteAndItsBodyMoveEachOtherOnlyWhileItFollows) {
  b2World world({0, 0});
  b2Body* body = addBall(world, {});
  package.add("quarters.png", makeQuarters(20));
  PhysicsSprite* sprite = PhysicsSprite::create("quarters.png");
  sprite->setBody(body);
  sprite->setPointsPerMetre(10);
  body->SetTransform({3, 5}, kPi / 2);
  canvas.draw(sprite);
  // At 10 points to the metre the body at (3, 5) puts the centre at (30, 50).
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(20, 40, 20, 20), 0));
  // Box2D turns counterclockwise for positive angles, so the green top right quarter moves to the
  // top left.
  EXPECT_EQ(canvas.at(25, 55), kGreen);

  sprite->setPosition(70, 10);
  // While following, a new sprite position is passed on to the body: (70, 10) points are (7, 1)
  // metres.
  EXPECT_EQ(body->GetPosition(), b2Vec2(7, 1));
  sprite->setFollowsBody(false);
  sprite->setPosition(20, 20);
  EXPECT_EQ(body->GetPosition(), b2Vec2(7, 1));
  EXPECT_EQ(sprite->getPosition(), Vec2(20, 20));
}

TEST_F(SpriteTest, DebugDrawingShowsBodiesInPoints) {
  struct DebugNode : Node {
    void draw(Renderer& renderer, const Affine& toWorld) override { pen.drawWorld(world, renderer, toWorld); }
    // Declared before the world, which keeps a pointer to it, so the pen is destroyed after the
    // world.
    PhysicsDebugDraw pen{10};
    b2World world{{0, 0}};
  };
  auto* node = makeAutoreleased<DebugNode>();
  node->pen.SetFlags(b2Draw::e_shapeBit);
  node->world.SetDebugDraw(&node->pen);
  addBall(node->world, {5, 3});
  canvas.draw(node);
  // A radius of 2 metres around (5, 3) covers 30 to 70 across and 10 to 50 up.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(30, 10, 40, 40)));
  // This point is well inside the circle, so the shape is filled and not just outlined.
  EXPECT_NE(canvas.at(45, 25), kBlack);
}

}  // namespace
