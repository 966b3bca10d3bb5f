/*
 * Starts emitters at (100, 100), steps time and compares the particle count or the inked area with
 * values worked out from the design. Designs come from code, from a plist in a scratch package or
 * from the stock effects. Where a position is checked, the variances are zero or the tolerance is
 * wider, so that chance cannot decide the result.
 */
#include "engine/core/WeakPtr.h"
#include "engine/particles/StockParticles.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;

namespace {

// In these pairs the second number is the variance, so this particle lives exactly 2 seconds and
// stays 10 wide. After one second it is at half its life.
constexpr ParticleDesign kOneSquare{.count = 1, .life = {2, 0}, .startSize = {10, 0}, .endSize = {10, 0}};

struct ParticleSystemTest : testing::Test {
  ParticleSystem* start(ParticleSystem* system) {
    system->setPosition(100, 100);
    scene->addChild(system);
    return system;
  }
  ParticleSystem* start(const ParticleDesign& design) {
    return start(ParticleSystem::create(design, nullptr));
  }

  Rect drawAfter(float seconds) {
    stepSeconds(seconds);
    canvas.draw(scene);
    return canvas.getInkBox();
  }

  Canvas canvas{{200, 200}};
  Scene* scene = runNewScene();
};

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationUpToItsCount) {
  const struct {
    float duration, rate;
    // In the first case one frame emits 630 / 60 = 10.5 particles and in the second half a second
    // emits 21 / 2 = 10.5, both rounded up to 11. The last case would reach 900 but stops at the
    // count of 50.
    int afterASecond;
  } cases[] = {{0, 630, 11},
               {0.5f, 21, 11},
               {ParticleDesign::kEndless, 20.5f, 21},
               {ParticleDesign::kEndless, 900, 50}};
  for (const auto& [duration, rate, afterASecond] : cases) {
    // A life of 5 seconds keeps particles from dying before they are counted.
    ParticleSystem* system = start({.count = 50, .duration = duration, .emissionRate = rate, .life = {5, 0}});
    stepSeconds(1);
    EXPECT_EQ(system->getParticleCount(), afterASecond) << rate;
    EXPECT_EQ(system->isEmitting(), duration < 0) << rate;
  }
}

TEST_F(ParticleSystemTest, AParticleFileFliesFallsGrowsAndChangesColour) {
  ScratchPackage package;
  package.add("dot.png", Image(8, 8, kWhite));
  package.addPlist("throw.plist", R"(
    <key>texture</key><string>dot.png</string><key>count</key><integer>1</integer><key>life</key><real>2</real>
    <key>angle</key><real>180</real><key>speed</key><real>50</real>
    <key>gravity</key><array><real>0</real><real>-60</real></array>
    <key>startSize</key><real>10</real><key>endSize</key><real>30</real>
    <key>endColor</key><array><real>7</real><real>-3</real><real>1</real><real>1</real></array>)");
  start(ParticleSystem::create("throw.plist"));
  // Speed 50 to the left gives x 50, and gravity gives y 100 - 60 / 2 = 70. Halfway from 10 to 30
  // the size is 20.
  EXPECT_THAT(drawAfter(1), isAbout(Rect(40, 60, 20, 20)));
  // Green runs from 1 to the clamped 0 and is 0.5 halfway. With the raw -3 it would be -1 and show
  // as 0.
  EXPECT_THAT(canvas.at(50, 70), isAbout(Color{255, 128, 255})) << "the end colour is clamped first";
}

TEST_F(ParticleSystemTest, RadiusModeSpirals) {
  ParticleDesign design = kOneSquare;
  design.mode = EmitterMode::Radius;
  design.startRadius = {80, 0};
  design.rotationPerSecond = {90, 0};
  start(design);
  // After half its life the radius has shrunk from 80 to 40, and the quarter turn puts the
  // particle straight above the emitter.
  EXPECT_THAT(drawAfter(1), isAbout(Rect(95, 135, 10, 10)));
}

TEST_F(ParticleSystemTest, ANegativeVarianceSpreadsBothWays) {
  ParticleDesign design = kOneSquare;
  design.count = 300;
  // High enough to emit the whole count in the first frame, so all particles are equally old.
  design.emissionRate = 1e6;
  design.speed = {0, -40};
  start(design);
  // Speeds from -40 to 40 reach x 60 to 140, and half a square adds 5 on either side. The extremes
  // are random, hence the tolerance of 2.
  EXPECT_THAT(drawAfter(1), isAbout(Rect(55, 95, 90, 10), 2));
}

TEST_F(ParticleSystemTest, ParticlesScaleWithTheEmitterButStayBehindIt) {
  ParticleSystem* system = start(kOneSquare);
  system->setScale(2);
  system->setRotation(90);
  // The particle has to be born before the emitter moves, or it would start at the new place.
  stepFrames();
  system->setPosition(30, 60);
  EXPECT_THAT(drawAfter(0), isAbout(Rect(90, 90, 20, 20)));
}

TEST_F(ParticleSystemTest, RemovesItselfAfterTheLastParticle) {
  ScratchPackage package;
  package.add("bad.plist", "<plist><array/></plist>");
  ParticleDesign shortLived = kOneSquare;
  // A negative life must end at once and not leave a particle that never dies.
  shortLived.life = {-1, 0};
  const WeakPtr<ParticleSystem> burst = start(stockParticles::explosion(11));
  // The broken file still yields an emitter, which has nothing to emit and must go like the
  // others.
  for (ParticleSystem* system :
       {burst.get(), start(ParticleSystem::create("bad.plist")), start(shortLived)}) {
    system->setAutoRemoveOnFinish(true);
  }
  EXPECT_GT(drawAfter(0.2f).size.width, 20);
  // The burst is used through a weak pointer below, so the test stops here if it is not the one
  // that stayed.
  ASSERT_EQ(scene->getChildren().size(), 1u);
  EXPECT_EQ(burst->getParticleCount(), 11);
  stepSeconds(1);
  EXPECT_FALSE(burst);
  EXPECT_THAT(reportedAssets(), testing::ElementsAre("bad.plist"));
}

}  // namespace
