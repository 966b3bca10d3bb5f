/*
 * Settles the difference between the device's level results and the backend's. The reset counts
 * are compared first: a backend that is behind is not read any further, and gets the device's
 * played levels instead. Otherwise the two sides are compared level by level by score, and better
 * results go either into the upload list or into the running game and the queue of unsaved
 * downloads.
 */
#include "Classes/shell/map/ProgressMerge.h"

#include <set>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Format.h"

namespace puzzle {
namespace {

buSLevelData localRecord(int index) {
  const SharedMembers* shared = SharedMembers::getInstance();
  // In a record, `l` is the level's index, `t` its stars and `c` its score.
  return {.l = index, .t = shared->GetLevelsStars(index), .c = shared->GetLevelsScores(index)};
}

std::vector<buSLevelData> localRecordsNotIn(const std::vector<buSLevelData>& known) {
  std::set<int> knownIndices;
  for (const buSLevelData& record : known) knownIndices.insert(record.l);
  std::vector<buSLevelData> records;
  for (int index = 0; index < LevelsFactory::getInstance()->GetGreatestLevel(); ++index) {
    const buSLevelData local = localRecord(index);
    // Either value is enough to count as played.
    const bool played = local.c != FBUserDefault::kNeverPlayed || local.t != FBUserDefault::kNeverPlayed;
    if (played && !knownIndices.contains(index)) records.push_back(local);
  }
  return records;
}

void adopt(const buSLevelData& record) {
  SharedMembers* shared = SharedMembers::getInstance();
  // A result beyond the frontier selects the level after it, but the player may have chosen or be playing
  // another.
  const int currentLevel = shared->GetUserCurrentLevel();
  // A better score may come with fewer stars, so each keeps its best: 3 stars with 900 points here
  // and 2 stars with 1200 there become 3 stars with 1200.
  shared->SetLevelsStars(record.l, std::max(record.t, shared->GetLevelsStars(record.l)));
  shared->SetLevelsScores(record.l, record.c);
  shared->SetUserCurrentLevel(currentLevel);
}

void exchangeBetterResults(const std::vector<buSLevelData>& serverRecords, MergeOutcome& outcome) {
  // What an earlier merge of this run downloaded is not saved yet, so it must stay in the queue.
  std::string pending = FBUserDefault::getInstance()->getLevelStarsAndScores();
  for (const buSLevelData& remote : serverRecords) {
    // An index that this build has no level for must not reach the lookups below.
    if (remote.l < 0 || remote.l >= LevelCase::kLevelCount) continue;
    const buSLevelData local = localRecord(remote.l);
    if (local.c > remote.c && local.c > 0) outcome.upload.push_back(local);
    // Equal scores move nothing in either direction, and a remote score of 0 is not taken.
    if (local.c >= remote.c || remote.c == 0) continue;
    adopt(remote);
    // Level 7 with 3 stars and 1200 points is queued as "level_7_3_1200/".
    pending += engine::format("level_%d_%d_%d", remote.l, remote.t, remote.c) + "/";
    outcome.changed = true;
  }
  FBUserDefault::getInstance()->setLevelStarsAndScores(pending);
}

}  // namespace

MergeOutcome mergeProgress(const buSMyLevelsData& server) {
  const int localResets = FBUserDefault::getInstance()->getResetCount();
  if (server.r < localResets) return {.upload = localRecordsNotIn({})};

  MergeOutcome outcome;
  if (server.r == localResets) {
    // Covers only levels that the backend has no record of. Those it has with a worse score are
    // added by the exchange below, so the two do not overlap.
    outcome.upload = localRecordsNotIn(server.levels);
  } else {
    FBUserDefault::getInstance()->setResetCount(server.r);
    outcome.changed = true;
  }
  exchangeBetterResults(server.levels, outcome);
  return outcome;
}

}  // namespace puzzle
