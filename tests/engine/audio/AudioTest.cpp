/*
 * Drives the one shared Audio object through real SDL audio drivers, chosen by an environment
 * variable before the device is opened. Music state and effect numbers are checked with a silent
 * driver and with one that does not exist, so the bookkeeping must hold without a working device.
 * Loudness is measured by letting SDL write the mix to a file and reading the samples back. Since
 * the object outlives each test, the tests close the device when they finish.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "tests/support/ScratchPackage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kEffect = "sounds_ogg/button.ogg";
constexpr const char* kTune = "sounds_ogg/master_background.ogg";
constexpr const char* kOtherTune = "sounds_ogg/Win.ogg";

Audio& openAudio(const char* driver) {
  // SDL reads this variable when its audio starts, so it must be set before openDevice.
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
  // Paused music still counts as the current file.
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
  // A set drops duplicates, so 100 entries mean that each start got a number of its own, even when
  // voices had to be reused.
  EXPECT_EQ(sounds.size(), 100u);
  for (const SoundId sound : sounds) audio.stopEffect(sound);

  EXPECT_EQ(audio.playEffect("absent.ogg"), kNoSound);
  audio.playMusic("absent_tune.ogg");
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_THAT(test::reportedAssets(), ElementsAre("absent.ogg", "absent_tune.ogg"));
  audio.closeDevice();
}

INSTANTIATE_TEST_SUITE_P(Audio, AnyDevice, testing::Values("dummy", "no-such-driver"));

/// The loudest sample that reaches the device when the effect is started that many times at once.
int peakOf(int copies) {
  // Declared first, so that the directory outlives the stream that reads from it.
  const dev::TemporaryDirectory files;
  const std::string output = files.getFile("mix.raw");
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  Audio& audio = openAudio("disk");
  audio.preloadEffect(kEffect);
  for (int copy = 0; copy < copies; ++copy) audio.playEffect(kEffect);
  // In bytes: 44100 frames a second of two 16-bit channels make 176400 bytes, half of which is
  // 88200.
  constexpr std::uintmax_t kHalfASecond = 44100 * 2;
  // Taken after the effects were started, so the wait covers sound that follows them.
  const auto start = std::filesystem::file_size(output);
  while (std::filesystem::file_size(output) < start + kHalfASecond)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Closing ends the writing, so the file no longer grows while it is read.
  audio.closeDevice();

  std::ifstream mix(output, std::ios::binary);
  int peak = 0;
  for (std::int16_t sample = 0; mix.read(reinterpret_cast<char*>(&sample), sizeof sample);)
    peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Audio, CopiesOfAnEffectThatStartTogetherAreHeardOnce) {
  const int single = peakOf(1);
  // Without this floor, two silent recordings would agree and the comparison below would pass.
  EXPECT_GT(single, 1000);
  // Five copies added together would be far beyond a quarter above the single one.
  EXPECT_NEAR(peakOf(5), single, single / 4);
}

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
