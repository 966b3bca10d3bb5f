/*
 * Stores progress and coins through the user storage, then looks at the raw settings keys and the
 * shared state to see what was really written. It covers a changed reset count and the first coins
 * of an installation.
 */
#include "Classes/services/storage/FBUserDefault.h"

#include <gtest/gtest.h>

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

TEST(FBUserDefault, HidesOlderResultsAfterAResetAndStillUnlocksLevels) {
  FBUserDefault* progress = FBUserDefault::getInstance();
  progress->storeLevelResult(0, 3, 900);
  progress->setTutorialDone(0, 1);
  progress->setResetCount(2);
  EXPECT_EQ(progress->getLevelStars(0), FBUserDefault::kNeverPlayed);
  EXPECT_FALSE(progress->getTutorialDone(0));

  // From here the stars go under a key with the prefix r2_, so the old score of 900 keeps its own
  // key, merely hidden from the getters.
  progress->setLevelStars(0, 1);
  progress->setLevelScore(0, 400);
  EXPECT_EQ(Settings::getInstance()->getInt("r2_stars_level_0"), 1);
  EXPECT_EQ(Settings::getInstance()->getInt("score_level_0"), 900);
  EXPECT_EQ(Settings::getInstance()->getInt("tutorial_0_done"), 1);

  const auto* state = puzzle::SharedMembers::getInstance();
  EXPECT_EQ(state->GetLevelsStars(0), 1);
  EXPECT_EQ(state->GetLevelsScores(0), 400);
  EXPECT_EQ(state->GetUserGreatestLevel(), 1);
}

TEST(FBUserDefault, GivesStartingCoinsOnlyToANewInstallation) {
  FBUserDefault::getInstance()->setUser("");
  EXPECT_EQ(Settings::getInstance()->getInt("coins"), 30);
  // A stored balance of 0 is not a missing one, so the next user must not bring another 30.
  Settings::getInstance()->setInt("coins", 0);
  FBUserDefault::getInstance()->setUser("1001");
  EXPECT_EQ(Settings::getInstance()->getInt("coins"), 0);
}

}  // namespace
