/*
 * Tests the state that outlives a level: scores, the frontier, switches, timestamps, the aim of
 * each mode and the split into groups. The tests write through the singletons and read back
 * through them or straight from the store, which shows what would survive a restart. They count on
 * starting from a blank state, as the expected defaults and the first launch show.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/gameplay/state/ABTests.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/Settings.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"

namespace puzzle {
namespace {

using engine::Clock;

engine::Settings& store() {
  return *engine::Settings::getInstance();
}

SharedMembers& shared() {
  return *SharedMembers::getInstance();
}

TEST(GameState, OnlyAScoreAtOrBeyondTheFrontierMovesIt) {
  for (int index = 0; index < 7; ++index) shared().SetLevelsScores(index, 100);
  const struct {
    int index, score, frontier;
  } steps[] = {{3, 500, 7},   {8, 0, 7},       {9, 1, 10},    {5, 0, 10},
               {998, 5, 999}, {999, 100, 999}, {1000, 1, 999}};
  // With 0 to 6 scored, the frontier is 7. A score of 0 at index 8 moves nothing, 1 at index 9
  // gives 10, and index 998 gives 999, where the frontier stops.
  for (const auto& step : steps) {
    shared().SetLevelsScores(step.index, step.score);
    EXPECT_EQ(shared().GetUserGreatestLevel(), step.frontier) << "after index " << step.index;
  }
  EXPECT_EQ(shared().GetLevelsScores(3), 500);
  // Index 5 had 100 until the loop wrote 0, and now reads -1 like index 20, which never had a
  // score.
  EXPECT_EQ(shared().GetLevelsScores(5), -1);
  EXPECT_EQ(shared().GetLevelsScores(20), -1);
}

TEST(GameState, LoadsWhatEarlierRunsSaved) {
  store().setString("FTE", "001");
  store().setBool("isMusic", false);
  store().setInt("score_level_4", 900);
  store().setInt("stars_level_4", 2);
  store().setInt("puzzleModeAim", classic::kAimNone);

  // Given the index alone, these load from the store instead of writing to it.
  shared().SetLevelsScores(4);
  shared().SetLevelsStars(4);
  EXPECT_EQ(shared().GetUserGreatestLevel(), 5);
  EXPECT_EQ(shared().GetLevelsStars(4), 2);
  EXPECT_TRUE(shared().GetIfSound());
  EXPECT_FALSE(shared().GetIfMusic());
  EXPECT_EQ(classic::Settings::getInstance()->GetAimingMethod(), classic::kAimNone);

  EXPECT_TRUE(shared().GetFTE(2));
  EXPECT_FALSE(shared().GetFTE(5));
  shared().SaveFTE(5);
  shared().SaveFTE(0);
  // Flag n is the character at position n: saving 5 pads 001 to 001001, then saving 0 makes it
  // 101001.
  EXPECT_EQ(store().getString("FTE"), "101001");
}

TEST(GameState, AsksForARatingOnceInThreeHoursAndCountsTime) {
  Clock::useSteppedTime(1'700'000'000);
  EXPECT_TRUE(shared().NeedToShowRate());
  shared().SetLastShowRateToNow();
  shared().SaveCurrentTimestamp();
  // Three hours are 10,800 s, and the limit itself counts as passed.
  Clock::shiftWallClock(10'799);
  EXPECT_FALSE(shared().NeedToShowRate());
  Clock::shiftWallClock(1);
  EXPECT_TRUE(shared().NeedToShowRate());

  // The first call adds the 10,800 s and moves the timestamp on, so the second adds 0 instead of
  // doubling the total.
  shared().AddToTotalPlayedTime();
  shared().AddToTotalPlayedTime();
  EXPECT_EQ(shared().GetTotalPlayedTime(), 10'800);
}

TEST(GameState, ReportsAnUpdateOnceAndNeverOnTheFirstLaunch) {
  // A call remembers the version it was given: 12 has no predecessor, 13 differs from 12, and the
  // second 13 brings nothing new.
  EXPECT_FALSE(shared().HandleLastUpdate(12));
  EXPECT_TRUE(shared().HandleLastUpdate(13));
  EXPECT_FALSE(shared().HandleLastUpdate(13));
}

TEST(GameState, EffectsPlayOnlyWhileSoundIsOn) {
  std::vector<std::string> heard;
  engine::Audio::getInstance()->setEffectObserver([&](const std::string& file) { heard.push_back(file); });
  playSound("first.ogg");
  shared().SetIfSound(false);
  playSound("second.ogg");
  EXPECT_EQ(heard, std::vector<std::string>{"first.ogg"});
  // The fallback is true, so false can only come from the store.
  EXPECT_FALSE(store().getBool("isSound", true));
}

TEST(GameState, NumberedSoundsFallBackToTheLastOfTheirSeries) {
  const SharedFiles& files = *SharedFiles::getInstance();
  EXPECT_STREQ(files.GetBellSound(0), "sounds_ogg/bell1.ogg");
  EXPECT_STREQ(files.GetBellSound(-1), "sounds_ogg/bell8.ogg");
  EXPECT_STREQ(files.GetBellSound(8), "sounds_ogg/bell8.ogg");
  // Index 4 gives the second sound, as wrapping round a series of three would.
  EXPECT_STREQ(files.GetShortShootingSound(4), "sounds_ogg/short_shoot2.ogg");
  EXPECT_STREQ(files.GetShortShootingSound(-1), "sounds_ogg/short_shoot3.ogg");
  EXPECT_STREQ(files.GetStarSound(1), "sounds_ogg/star1.ogg");
  // Stars count from 1, so 0 is already out of range and gets the last one.
  EXPECT_STREQ(files.GetStarSound(0), "sounds_ogg/star3.ogg");

  std::set<std::string> pops;
  for (int i = 0; i < 200; ++i) pops.insert(files.GetExplodeSound());
  // If the seven are equally likely, 200 draws miss one of them with a chance far below one in a
  // billion.
  EXPECT_EQ(pops.size(), 7u);
}

TEST(LevelsFactory, NeverShowsALevelBeyondTheMap) {
  LevelsFactory& levels = *LevelsFactory::getInstance();
  shared().SetUserGreatestLevel(450);
  EXPECT_EQ(levels.GetGreatestLevel(), 400);
  EXPECT_EQ(levels.GetCurrentLevel(), 400);

  // 399 would lower the stored 450, and 1000 lies past the 999 at which the frontier stops.
  for (const int ignored : {399, 1000}) {
    levels.SetGreatestLevel(ignored);
    EXPECT_EQ(shared().GetUserGreatestLevel(), 450);
  }
  levels.SetCurrentLevel(1);
  EXPECT_EQ(levels.GetSelectedLevel()->moves, 30);
}

TEST(ModeSettings, EachModeHasItsOwnAimAndDefaultsAreNotSaved) {
  classic::Settings& settings = *classic::Settings::getInstance();
  settings.SetAimingMethod(classic::kAimLaser);
  EXPECT_FALSE(store().has("puzzleModeAim"));

  // The current mode decides which aim the plain getter and setter use, so the change below must
  // leave the puzzle aim alone.
  settings.SetMode(classic::kArcadeMode);
  EXPECT_EQ(settings.GetAimingMethod(), classic::kAimTarget);
  settings.SetAimingMethod(classic::kAimNone);
  EXPECT_EQ(store().getInt("arcadeModeAim"), 2);
  EXPECT_EQ(settings.PuzzleAimingMethod(), classic::kAimLaser);
  EXPECT_EQ(settings.ClassicAimingMethod(), classic::kAimTarget);
}

TEST(ABTests, SplitThePlayersIntoThirds) {
  // The values stand on both sides of the two borders, 32|33 and 66|67. They are looked up anew on
  // each call, so a cached group would fail here.
  for (const auto& [percentile, group] : {std::pair{32, 0}, {33, 2}, {66, 2}, {67, 3}}) {
    store().setInt("aimType", percentile);
    EXPECT_EQ(ABTests::getInstance()->AimingMethod(), group) << percentile;
  }
}

}  // namespace
}  // namespace puzzle
