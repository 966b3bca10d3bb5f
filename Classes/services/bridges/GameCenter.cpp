/*
 * Forwards leaderboard, achievement and app queries to static Java methods, holding no state
 * between calls. Two classes share the name GameCenter and are told apart by namespace: the
 * classic one talks to the host's game centre class, the puzzle one to its main activity. The
 * reports and screens are sent without looking at the outcome, while the queries convert the
 * answer to a C++ type, with a fallback where zero or false would mislead.
 */
#include "Classes/services/bridges/GameCenter.h"

#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"

using namespace engine;

namespace {

constexpr HostMethod kSubmitScorePuzzle{kGameCenterClass, "submitScorePuzzle", "(I)V"};
constexpr HostMethod kShowPuzzleLeaderBoard{kGameCenterClass, "showPuzzleLeaderBoard", "()V"};

constexpr HostMethod kGetVersionCode{NativeActivityClassName, "getCurrentAppVersionCode", "()I"};
constexpr HostMethod kGetIfNewUser{NativeActivityClassName, "getIfNewUser", "()Z"};
constexpr HostMethod kGetIfFromNotification{NativeActivityClassName, "getIfFromNotificationOnce", "()Z"};
constexpr HostMethod kGetIfFromUpdate{NativeActivityClassName, "getIfFromUpdateWithDateLimit", "(III)Z"};
constexpr HostMethod kGetPriceMultiplier{NativeActivityClassName, "getPriceMultiplier", "()D"};
constexpr HostMethod kGetDeviceId{NativeActivityClassName, "getDeviceId", "()Ljava/lang/String;"};
constexpr HostMethod kSubmitScore{NativeActivityClassName, "submitScore", "(I)V"};
constexpr HostMethod kSubmitLevel{NativeActivityClassName, "submitLevel", "(I)V"};
constexpr HostMethod kSubmitScoreForAchieve{NativeActivityClassName, "submitScoreForAchieve", "(I)V"};
constexpr HostMethod kShowLeaderBoard{NativeActivityClassName, "showLeaderBoard", "()V"};
constexpr HostMethod kShowAchievements{NativeActivityClassName, "showAchievements", "()V"};

}  // namespace

namespace classic {

void GameCenter::reportScorePuzzle(int level) {
  kSubmitScorePuzzle(level);
}

void GameCenter::ShowPuzzleLeaderBoards() {
  kShowPuzzleLeaderBoard();
}

}  // namespace classic

namespace puzzle {

int GameCenter::getCurrentAppVersionCode() {
  return kGetVersionCode().asInt();
}

bool GameCenter::getIfNewUser() {
  return kGetIfNewUser().asBool();
}

bool GameCenter::getIfFromNotificationOnce() {
  return kGetIfFromNotification().asBool();
}

bool GameCenter::getIfFromUpdateWithDateLimit(int first, int second, int third) {
  return kGetIfFromUpdate(first, second, third).asBool();
}

// The fallback is 1 because the result is a factor: a price of 50 stays 50 when the host gives no
// answer, where 0 would make it free.
double GameCenter::getPriceMultiplier() {
  return kGetPriceMultiplier().asDouble(1);
}

std::string GameCenter::getDeviceId() {
  return kGetDeviceId().asString("default");
}

void GameCenter::reportScore(int score) {
  kSubmitScore(score);
}

void GameCenter::reportLevel(int level) {
  kSubmitLevel(level);
}

void GameCenter::submitScoreForAchieve(int score) {
  kSubmitScoreForAchieve(score);
}

void GameCenter::ShowLeaderBoards() {
  kShowLeaderBoard();
}

void GameCenter::ShowAchievements() {
  kShowAchievements();
}

}  // namespace puzzle
