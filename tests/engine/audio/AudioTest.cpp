#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/ScratchPackage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kEffect = "sounds_ogg/button.ogg";
constexpr const char* kTune = "sounds_ogg/master_background.ogg";
constexpr const char* kOtherTune = "sounds_ogg/Win.ogg";

Audio& openAudio(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  Audio::getInstance()->openDevice();
  return *Audio::getInstance();
}

class AnyDevice : public testing::TestWithParam<const char*> {};

TEST_P(AnyDevice, KnowsWhichMusicIsPlaying) {
  Audio& audio = openAudio(GetParam());
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic(kTune);
  audio.pauseMusic();
  EXPECT_EQ(audio.getMusicFile(), kTune);

  audio.playMusic(kOtherTune);
  EXPECT_EQ(audio.getMusicFile(), kOtherTune);
  audio.stopMusic(true);
  EXPECT_FALSE(audio.isMusicPlaying());

  audio.playMusic(kOtherTune);
  EXPECT_TRUE(audio.isMusicPlaying()) << "released music loads again";
  audio.closeDevice();
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_P(AnyDevice, PlaysMoreEffectsThanItHasVoicesAndReportsMissingOnes) {
  Audio& audio = openAudio(GetParam());
  std::set<SoundId> sounds;
  for (int i = 0; i < 100; ++i) sounds.insert(audio.playEffect(kEffect));
  EXPECT_EQ(sounds.size(), 100u);
  for (const SoundId sound : sounds) audio.stopEffect(sound);

  EXPECT_EQ(audio.playEffect("absent.ogg"), kNoSound);
  audio.playMusic("absent_tune.ogg");
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_THAT(test::reportedAssets(), ElementsAre("absent.ogg", "absent_tune.ogg"));
  audio.closeDevice();
}

INSTANTIATE_TEST_SUITE_P(Audio, AnyDevice, testing::Values("dummy", "no-such-driver"));

TEST(Audio, ReportsDamagedFiles) {
  test::ScratchPackage package;
  package.add("effect.ogg", "OggS and then rubbish");
  package.add("tune.ogg", "");
  Audio& audio = openAudio("dummy");
  audio.playEffect("effect.ogg");
  audio.playMusic("tune.ogg");
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_THAT(test::reportedAssets(), ElementsAre("effect.ogg", "tune.ogg"));
  audio.closeDevice();
}

}  // namespace
