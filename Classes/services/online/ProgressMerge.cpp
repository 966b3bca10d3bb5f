/*
 * Reconciles the backend's level results with the device's, first by reset count and then by
 * score, level by level. Local results are read from the running game through SharedMembers, while
 * the reset count and the saved results live in FBUserDefault. Better remote results enter the
 * running game at once and are then saved or queued. Better local ones, and at equal reset counts
 * those that the backend lacks, are gathered and uploaded in one call.
 */
#include "Classes/services/online/ProgressMerge.h"

#include <algorithm>
#include <set>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Format.h"

namespace puzzle {
namespace {

using Records = std::vector<buSLevelData>;

constexpr int kMostStars = 3;

FBUserDefault& store() {
  return *FBUserDefault::getInstance();
}

buSLevelData localRecord(int index) {
  const SharedMembers* shared = SharedMembers::getInstance();
  return {.l = index, .t = shared->GetLevelsStars(index), .c = shared->GetLevelsScores(index)};
}

Records localRecordsNotIn(const Records& known) {
  std::set<int> knownIndices;
  for (const buSLevelData& record : known) knownIndices.insert(record.l);
  Records records;
  for (int index = 0; index < LevelsFactory::getInstance()->GetGreatestLevel(); ++index) {
    const buSLevelData local = localRecord(index);
    const bool played = local.c != FBUserDefault::kNeverPlayed || local.t != FBUserDefault::kNeverPlayed;
    if (played && !knownIndices.contains(index)) records.push_back(local);
  }
  return records;
}

void takeIntoRunningGame(const buSLevelData& remote) {
  SharedMembers* shared = SharedMembers::getInstance();
  // A result beyond the frontier selects the level after it, but the player may have chosen or be playing
  // another.
  const int currentLevel = shared->GetUserCurrentLevel();
  // Stars never drop: a remote 1 with a higher score leaves a local 3 in place, and a remote 5
  // counts as 3.
  shared->SetLevelsStars(remote.l,
                         std::max(std::min(remote.t, kMostStars), shared->GetLevelsStars(remote.l)));
  shared->SetLevelsScores(remote.l, remote.c);
  shared->SetUserCurrentLevel(currentLevel);
}

void save(const buSLevelData& record) {
  store().storeLevelResult(record.l, record.t, record.c);
}

/// What an earlier merge of this run downloaded is not saved yet, so it stays in the queue.
void queue(const buSLevelData& record) {
  store().setLevelStarsAndScores(store().getLevelStarsAndScores() +
                                 engine::format("level_%d_%d_%d", record.l, record.t, record.c) + "/");
}

void upload(const Records& records) {
  if (records.empty()) return;
  BubblesClient::getInstance()->buUpdateServerData(records, store().getResetCount(), 0, {}, false);
}

}  // namespace

bool mergeProgress(const buSMyLevelsData& server, DownloadSaving saving) {
  if (server.r < store().getResetCount()) {
    upload(localRecordsNotIn({}));
    return false;
  }
  const bool wasResetElsewhere = server.r > store().getResetCount();
  // This must come before any save() below, because the reset count is part of the keys that a
  // result is saved under.
  if (wasResetElsewhere) store().setResetCount(server.r);

  bool changed = wasResetElsewhere;
  // After a reset elsewhere, local results for levels that the backend does not list belong to the
  // old progress and are not sent.
  Records toUpload = wasResetElsewhere ? Records() : localRecordsNotIn(server.levels);
  for (const buSLevelData& remote : server.levels) {
    if (remote.l < 0 || remote.l >= LevelCase::kLevelCount) continue;
    const buSLevelData local = localRecord(remote.l);
    // An unplayed level has a local score of -1, which a remote 0 would beat; the second test
    // keeps such empty results out.
    if (remote.c > local.c && remote.c != 0) {
      takeIntoRunningGame(remote);
      // Saving reads the record back from the running game, so the stars kept there go with the
      // new score.
      saving == DownloadSaving::Now ? save(localRecord(remote.l)) : queue(remote);
      changed = true;
    } else if (local.c > 0) {
      if (local.c > remote.c) toUpload.push_back(local);
      // It was saved under the old reset count, and would be gone at the next start.
      if (wasResetElsewhere) save(local);
    }
  }
  upload(toUpload);
  return changed;
}

}  // namespace puzzle
