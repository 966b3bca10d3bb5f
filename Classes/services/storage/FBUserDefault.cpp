/*
 * Reads and writes the player's progress in the engine's Settings, which hold all of it but the
 * current user's id. Level results and tutorial marks go through levelKey(), which works the reset
 * count into the key. setLevelStars() and setLevelScore() also pass the value on to SharedMembers,
 * so the running game and the saved state move together; storeLevelResult() writes the settings
 * alone.
 */
#include "Classes/services/storage/FBUserDefault.h"

#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kStarsKey = "stars_level_%d";
constexpr const char* kScoreKey = "score_level_%d";
constexpr const char* kTutorialKey = "tutorial_%d_done";
constexpr const char* kResetCountKey = "resetData";
constexpr const char* kPendingMergeKey = "StarsAndScores";
constexpr const char* kLastUserKey = "last_logged_user";

}  // namespace

FBUserDefault* FBUserDefault::getInstance() {
  static auto* instance = new FBUserDefault;
  return instance;
}

int FBUserDefault::getLevelStars(int levelIndex) const {
  // The default tells a level without a saved result from one that was saved with 0 stars.
  return Settings::getInstance()->getInt(levelKey(kStarsKey, levelIndex), kNeverPlayed);
}

int FBUserDefault::getLevelScore(int levelIndex) const {
  return Settings::getInstance()->getInt(levelKey(kScoreKey, levelIndex), kNeverPlayed);
}

bool FBUserDefault::getTutorialDone(int levelIndex) const {
  return Settings::getInstance()->getBool(levelKey(kTutorialKey, levelIndex));
}

void FBUserDefault::setLevelStars(int levelIndex, int stars) {
  Settings::getInstance()->setInt(levelKey(kStarsKey, levelIndex), stars);
  puzzle::SharedMembers::getInstance()->SetLevelsStars(levelIndex, stars);
  logDebug("level index %d has %d stars", levelIndex, stars);
}

void FBUserDefault::setLevelScore(int levelIndex, int score) {
  Settings::getInstance()->setInt(levelKey(kScoreKey, levelIndex), score);
  puzzle::SharedMembers::getInstance()->SetLevelsScores(levelIndex, score);
}

void FBUserDefault::storeLevelResult(int levelIndex, int stars, int score) {
  Settings::getInstance()->setInt(levelKey(kStarsKey, levelIndex), stars);
  Settings::getInstance()->setInt(levelKey(kScoreKey, levelIndex), score);
}

void FBUserDefault::setTutorialDone(int levelIndex, int value) {
  Settings::getInstance()->setInt(levelKey(kTutorialKey, levelIndex), value);
}

int FBUserDefault::getResetCount() const {
  return Settings::getInstance()->getInt(kResetCountKey);
}

void FBUserDefault::setResetCount(int count) {
  // From here on every level key changes, so results that should survive have to be stored again
  // after this call.
  Settings::getInstance()->setInt(kResetCountKey, count);
}

std::string FBUserDefault::getLevelStarsAndScores() const {
  return Settings::getInstance()->getString(kPendingMergeKey);
}

void FBUserDefault::setLevelStarsAndScores(const std::string& text) {
  // This replaces the whole queue; to add to it, read the text first and write back both parts.
  Settings::getInstance()->setString(kPendingMergeKey, text);
}

// The id is kept in memory only; setLastLoggedUser() is what makes it last. An empty id is
// accepted, and still gives a new device its coins.
void FBUserDefault::setUser(const std::string& userId) {
  user = userId;
  Settings* settings = Settings::getInstance();
  // Testing for the key and not for the amount keeps a player who has spent everything from
  // getting the starting coins again.
  if (!settings->has(Wallet::kCoinsKey)) settings->setInt(Wallet::kCoinsKey, Wallet::kStartingCoins);
  logDebug("current logged user: %s", user.c_str());
}

std::string FBUserDefault::getLastLoggedUser() const {
  return Settings::getInstance()->getString(kLastUserKey);
}

void FBUserDefault::setLastLoggedUser(const std::string& userId) {
  Settings::getInstance()->setString(kLastUserKey, userId);
}

// Level index 4 gives "stars_level_4" while the reset count is 0, and "r2_stars_level_4" when it
// is 2.
std::string FBUserDefault::levelKey(const char* pattern, int levelIndex) const {
  const int resetCount = getResetCount();
  return (resetCount == 0 ? "" : format("r%d_", resetCount)) + format(pattern, levelIndex);
}
