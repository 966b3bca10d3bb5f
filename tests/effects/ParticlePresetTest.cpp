/*
 * Creates the particle presets from code and checks their drawing, lifetime, sizes and behaviour
 * without picture files. The fixture sets the ball width before any preset is made and collects
 * the log lines, so that a test can demand silence or a certain message. The lifetime test gives
 * each preset a new scene and looks at it twice, early for its picture and later for whether it
 * has removed itself.
 */
#include "Classes/effects/particles/burn_anim.h"
#include "Classes/effects/particles/cannon_blow.h"
#include "Classes/effects/particles/cannon_change.h"
#include "Classes/effects/particles/circ_stars.h"
#include "Classes/effects/particles/coin_part.h"
#include "Classes/effects/particles/fireworks.h"
#include "Classes/effects/particles/hearts_change_needfix.h"
#include "Classes/effects/particles/moving_magic.h"
#include "Classes/effects/particles/new_star_spark.h"
#include "Classes/effects/particles/reg_cannon.h"
#include "Classes/effects/particles/water_splash.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;

namespace {

struct ParticlePresetTest : testing::Test {
  ParticlePresetTest() {
    // Set before the presets are created, because new_star_spark takes its mean size from it.
    puzzle::SharedMembers::getInstance()->ballWidth = 76;
    // Collects lines of any level, so an empty log means that not even a warning was written.
    setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  // The sink holds a pointer to this fixture and must be taken out before the fixture goes, or the
  // next log line would write to a destroyed object.
  ~ParticlePresetTest() override { setLogSink({}); }

  std::vector<std::string> log;
};

TEST_F(ParticlePresetTest, EachShowsItsPictureAndEndsUnlessEndless) {
  Canvas canvas({400, 400});
  // The flag says whether the preset runs without end. The strong references keep finished presets
  // alive after they leave their scene, so their parent can still be read.
  const std::pair<RefPtr<ParticleSystem>, bool> presets[] = {
      {burn_anim::createGenerated(), false},      {cannon_blow::createGenerated(), false},
      {cannon_change::createGenerated(), false},  {circ_stars::createGenerated(), true},
      {coin_part::createGenerated(), false},      {fireworks::createGenerated(), true},
      {moving_magic::createGenerated(), true},    {hearts_change_needfix::createGenerated(), false},
      {new_star_spark::createGenerated(), false}, {reg_cannon::createGenerated(), false},
      {water_splash::createGenerated(), false},
  };
  for (const auto& [preset, endless] : presets) {
    SCOPED_TRACE(typeid(*preset).name());
    Scene* scene = runNewScene();
    preset->setPosition(200, 200);
    preset->setAutoRemoveOnFinish(true);
    scene->addChild(preset);
    stepSeconds(0.2f);
    canvas.draw(scene);
    // An empty box would mean that nothing visible was drawn.
    EXPECT_NE(canvas.getInkBox(), Rect());
    EXPECT_EQ(canvas.getStats().drawCalls, 1);
    stepSeconds(2);
    // By now 2.2 seconds have passed. A finished preset has removed itself and has no parent; an
    // endless one is still in its scene.
    EXPECT_EQ(preset->getParent() != nullptr, endless);
  }
  EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ParticlePresetTest, OnlyMeanSizesFollowTheBallWidthAndNotInEveryPreset) {
  const ParticleDesign spark = new_star_spark::createGenerated()->design();
  // The value for the fixture's ball width of 76; changing that width changes this number but not
  // the variance below.
  EXPECT_FLOAT_EQ(spark.startSize.mean, 74.53416f);
  EXPECT_FLOAT_EQ(spark.startSize.variance, 30.32f);
  const ParticleDesign stars = circ_stars::createGenerated()->design();
  EXPECT_FLOAT_EQ(stars.startSize.mean, 49.26f);
  EXPECT_FLOAT_EQ(stars.emissionRate, 1);
}

TEST_F(ParticlePresetTest, MissingPicturesFallBackOrAreLogged) {
  // Stands in for the package until the test ends, so the presets find no picture files.
  const ScratchPackage emptyPackage;
  Canvas canvas;
  EXPECT_EQ(hearts_change_needfix::createGenerated()->getTexture()->getContentSize(), Size(67, 61));
  Texture* puff = reg_cannon::createGenerated()->getTexture();
  EXPECT_EQ(puff->getContentSize(), Size(56, 56));
  // The replacement picture is stored under the file's own key, so a later request for that key
  // gets the same texture.
  EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("particles_reg_cannon.png"), puff);
  EXPECT_THAT(log, testing::IsEmpty());
  canvas.draw(Sprite::createWithTexture(puff));
  // White at alpha 119 becomes 119 when multiplied once. A second multiplication would give 119 *
  // 119 / 255, about 56.
  EXPECT_THAT(canvas.at(20, 0), isAbout(Color{119, 119, 119})) << "white at that alpha, multiplied once";

  // This preset has no replacement picture: it is still created, but with a null texture and a
  // line in the log.
  EXPECT_EQ(circ_stars::createGenerated()->getTexture(), nullptr);
  EXPECT_THAT(log, testing::Contains("circ_stars: error loading the texture"));
}

}  // namespace
