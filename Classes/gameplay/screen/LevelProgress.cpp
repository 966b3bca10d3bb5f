/*
 * Turns the start, win or loss of a level into saved results, first-time marks and reports. Two
 * records are involved: the running game's `SharedMembers`, which decides whether a result is new
 * or better, and the `FBUserDefault` store, which is written to. `secureWin` writes only to the
 * store, while `recordWin` compares, saves through `keepIfBetter` and then marks events. Both
 * records count levels from 0, hence the `level - 1` throughout. Reports to the game services and
 * the merge with the backend are separate paths that a caller starts on its own.
 */
#include "Classes/gameplay/screen/LevelProgress.h"

#include <algorithm>
#include <array>
#include <map>

#include "Classes/gameplay/state/EaseMechanism.h"
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/AchievementsClient.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/ProgressMerge.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace puzzle::progress {
namespace {

// Levels up to this one have events of their own, reached by adding `level - 1` to the event of
// level 1. The numbers of each such series must therefore stay consecutive.
constexpr int kLastOpeningLevel = 5;
// Must stay in ascending order, for `SendAchivments` looks levels up with a binary search.
constexpr std::array kMilestones{5,   10,  20,  40,  60,  80,  100, 150, 200, 250, 300, 350,
                                 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900};

void markFirstCompletion(int level, int score) {
  static const std::map<int, int> events{{5, kFteWonLevel5}, {10, kFteWonLevel10}, {15, kFteWonLevel15}};
  const auto event = events.find(level);
  // A level without an entry goes no further, and neither does an event that was marked before.
  if (event != events.end() && markFirstTime(event->second)) {
    Analytics::getInstance()->trackEventAppsFlyerLevel(level - 1, score);
  }
}

void markImprovement(int level) {
  markFirstTime(kFteStoredResult);
  // The first better result on level 3 marks `kFteWonLevel1 + 2`. A later one finds that mark
  // taken, and marks `kFteImprovedLevel1 + 2` instead.
  if (level <= kLastOpeningLevel && !markFirstTime(kFteWonLevel1 + level - 1)) {
    markFirstTime(kFteImprovedLevel1 + level - 1);
  }
}

int levelReached() {
  return std::max(LevelsFactory::getInstance()->GetGreatestLevel(), 1);
}

}  // namespace

void recordStart(int level) {
  if (level == 1 && SharedMembers::getInstance()->GetLevelsStars(0) == FBUserDefault::kNeverPlayed) {
    Settings::getInstance()->setBool("Tutorial_begin_sended", true);
  }
  if (level <= kLastOpeningLevel) markFirstTime(kFteStartedLevel1 + level - 1);
  markFirstTime(kFteStartedAnyLevel);
}

void secureWin(int level, int score, int stars) {
  const int index = level - 1;
  auto* store = FBUserDefault::getInstance();
  EaseMechanism::getInstance()->ReportWin(index);
  store->storeLevelResult(index, std::max(stars, store->getLevelStars(index)),
                          std::max(score, store->getLevelScore(index)));
}

void recordWin(int level, int score, int stars) {
  const int index = level - 1;
  Analytics::getInstance()->trackEventAppsFlyerLevel(index, score);
  EaseMechanism::getInstance()->ReportWin(index);

  // Has to be read before `keepIfBetter` saves the result, or a first win could no longer be told
  // from a replay.
  const bool firstWin = SharedMembers::getInstance()->GetLevelsStars(index) == FBUserDefault::kNeverPlayed;
  if (!keepIfBetter(level, score, stars)) return;
  if (firstWin) markFirstCompletion(level, score);
  markImprovement(level);
}

bool keepIfBetter(int level, int score, int stars) {
  const int index = level - 1;
  const int bestScore = SharedMembers::getInstance()->GetLevelsScores(index);
  const int bestStars = SharedMembers::getInstance()->GetLevelsStars(index);
  // Equal results count as no improvement. Score and stars are kept apart: after 900 points with 3
  // stars, a win of 1000 points with 2 stars saves 1000 and 3.
  if (score <= bestScore && stars <= bestStars) return false;
  // A result saved past the shared record, such as a granted level or a secured win, is never lowered.
  FBUserDefault* store = FBUserDefault::getInstance();
  store->setLevelScore(index, std::max({score, bestScore, store->getLevelScore(index)}));
  store->setLevelStars(index, std::max({stars, bestStars, store->getLevelStars(index)}));
  return true;
}

void recordLoss(int level) {
  EaseMechanism::getInstance()->ReportLose(level - 1);
  if (level == 13) Settings::getInstance()->setBool("first_time_level_13", false);
}

void checkAchieves(int level) {
  // Replaying a level below the greatest one reached sends no score, but can still submit a
  // milestone.
  if (level >= levelReached()) classic::GameCenter::reportScorePuzzle(level);
  SendAchivments(level);
}

void SendAchivments(int level) {
  if (std::ranges::binary_search(kMilestones, level)) {
    classic::AchievementsClient::getInstance()->SubmitScoreForAchievePuzzle(level);
  }
}

void resendCurrentAchieves() {
  constexpr const char* kSentKey = "achieve_sended";
  if (Settings::getInstance()->getBool(kSentKey)) return;
  classic::GameCenter::reportScorePuzzle(levelReached());
  // Runs over the levels below the one reached. With level 12 reached, it submits the milestones 5
  // and 10.
  for (int level = 1; level < levelReached(); ++level) SendAchivments(level);
  Settings::getInstance()->setBool(kSentKey, true);
}

void LoadUserLevels() {
  if (FBUserDefault::getInstance()->getUser().empty()) return;
  BubblesClient::getInstance()->buGetServersData([](const buSMyLevelsData& remote, fbEErrorCode code) {
    // The error code is tested first, so the data of a failed request is never merged. The map is
    // refreshed only if the merge returns true.
    if (code != fbEErrorCode::Success || !mergeProgress(remote, DownloadSaving::Now)) return;
    // The player may be back on the map by now.
    if (LevelsMapLayer* map = classic::WelcomeScreen::initial_map_layer) map->showProgress();
  });
}

}  // namespace puzzle::progress
