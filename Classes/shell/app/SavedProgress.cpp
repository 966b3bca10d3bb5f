/*
 * Moves saved results between the progress store, the shared tables and the backend's entries, and
 * pays out coins kept apart. InitUserLevelsStructures has to run before mergeBackendResult, which
 * takes this device's result from the shared tables and writes the better one to the store.
 * Indexes count from 0 here, while level numbers count from 1.
 */
#include "Classes/shell/app/SavedProgress.h"

#include <algorithm>
#include <limits>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

using namespace engine;
using puzzle::SharedMembers;

namespace progress {
namespace {

constexpr int kMostStars = 3;

struct Result {
  int index;
  int stars;
  int score;
};

// "level_12_3_4500" gives index 12, 3 stars and score 4500. The index is checked here because
// later lookups rely on it; the star count is not, and mergeBackendResult has to judge it.
std::optional<Result> parseResult(std::string_view entry) {
  const std::vector<std::string_view> pieces = split(entry, '_');
  if (pieces.size() != 4 || pieces[0] != "level") return std::nullopt;
  const auto index = parseInt(pieces[1]);
  const auto stars = parseInt(pieces[2]);
  const auto score = parseInt(pieces[3]);
  if (!index || !stars || !score || *index < 0 || *index >= LevelCase::kLevelCount) return std::nullopt;
  return Result{*index, *stars, *score};
}

bool isStarCount(int stars) {
  return stars >= 0 && stars <= kMostStars;
}

// Counts stars by the level's own thresholds, never below 1, even when the level cannot be made.
// The level has to be selected before it can be fetched, so the current level changes as a side
// effect.
int starsEarnedBy(int score, int index) {
  auto* levels = puzzle::LevelsFactory::getInstance();
  levels->SetCurrentLevel(index + 1);
  const std::unique_ptr<LevelInitializer> level = levels->GetSelectedLevel();
  if (level && score >= level->GetStar3Score()) return 3;
  return level && score >= level->GetStar2Score() ? 2 : 1;
}

}  // namespace

void InitUserLevelsStructures() {
  SharedMembers* shared = SharedMembers::getInstance();
  // Has to come before the loop, since the frontier is worked out afterwards from the greatest
  // level.
  shared->SetUserGreatestLevel(0);
  for (int index = 0; index < LevelCase::kLevelCount; ++index) {
    shared->SetLevelsScores(index);
    shared->SetLevelsStars(index);
  }
  selectFrontierLevel();
}

// With 7 as the greatest level, level 8 becomes current; with 0, level 1.
void selectFrontierLevel() {
  SharedMembers* shared = SharedMembers::getInstance();
  shared->SetUserCurrentLevel(shared->GetUserGreatestLevel() + 1);
}

void mergeBackendResult(std::string_view entry) {
  const std::optional<Result> server = parseResult(entry);
  if (!server) return;
  const int localStars = SharedMembers::getInstance()->GetLevelsStars(server->index);
  const int localScore = SharedMembers::getInstance()->GetLevelsScores(server->index);
  FBUserDefault* store = FBUserDefault::getInstance();
  // Done before the stars are looked at, so a better score is kept even when the stars stay as
  // they are.
  if (localScore < server->score) store->setLevelScore(server->index, server->score);

  // The backend's stars are not taken on trust: they only prompt a recount from the better score.
  if (isStarCount(localStars) && isStarCount(server->stars) && server->stars <= localStars) return;
  // Local 1 star at 500 against a server's 3 stars at 900, with thresholds of 800 and 1000, gives
  // 2 stars. A valid local count is never lowered.
  const int earned = starsEarnedBy(std::max(localScore, server->score), server->index);
  store->setLevelStars(server->index, isStarCount(localStars) ? std::max(earned, localStars) : earned);
}

void excludeOfflineCoins() {
  Settings* settings = Settings::getInstance();
  if (!settings->getBool("excludeOfflineCoins", true)) return;
  if (const int offline = settings->getInt("offline_coins"); offline > 0) {
    // Caps the old balance so that the sum cannot overflow: with 50 offline coins and a balance 10
    // below the maximum, the result is exactly the maximum.
    const int room = std::numeric_limits<int>::max() - offline;
    settings->setInt(Wallet::kCoinsKey, std::min(settings->getInt(Wallet::kCoinsKey), room) + offline);
    settings->setInt("offline_coins", 0);
  }
  settings->setBool("excludeOfflineCoins", false);
}

}  // namespace progress
