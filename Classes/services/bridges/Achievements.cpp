/*
 * Turns events of play into achievements and passes each earned one to publishAchievement, a
 * virtual method with an empty body here. Fireballs and drops each keep a Streak, which initLevel
 * has to clear between levels; the other events are judged by their arguments alone. Numbered
 * achievements are found by building their name and looking it up in CEnumMap.
 */
#include "Classes/services/bridges/Achievements.h"

#include <algorithm>
#include <array>

#include "Classes/services/bridges/CEnumMap.h"
#include "engine/core/Format.h"

namespace {

using enum EAchievementType;

/// The first few fireballs, and drops, of a level are an achievement each.
constexpr int kCountedPerLevel = 4;
constexpr int kAllStars = 3;
// Must stay in ascending order, because publishStarsForLevel does a binary search on it.
constexpr std::array kThreeStarLevels = {19, 30, 35, 40, 48, 55, 58, 67, 75, 81, 86, 95, 100};
/// By world index.
constexpr std::array kWorldStarTotals = {102, 54, 51, 54, 51, 96};
/// Highest first.
constexpr std::pair<int, EAchievementType> kScoreMarks[] = {
    {6000, REACH_6000}, {4500, REACH_4500}, {3000, REACH_3000}, {1500, REACH_1500}};

}  // namespace

struct Achievements::StreakRules {
  const char* countedNamePattern;
  /// How far the value falls from one event of a streak to the next.
  int step;
  EAchievementType twoInRow;
  EAchievementType threeInRow;
};

Achievements* Achievements::getInstance() {
  static auto* shared = new Achievements;
  return shared;
}

void Achievements::initLevel() {
  fireballs = {};
  drops = {};
}

void Achievements::publishFireball(int moves) {
  advance(fireballs, {"FIREBALL_%d", 8, COMBOS_IN_ROW, COMBOS_3_IN_ROW}, moves);
}

void Achievements::publishBubbleDrop(int value) {
  advance(drops, {"BUBBLE_DROP_%d", 1, BUBBLE_DROP_IN_ROW, BUBBLE_DROP_3_IN_ROW}, value);
}

void Achievements::publishStarsForLevel(int level, int stars) {
  if (stars == kAllStars && std::ranges::binary_search(kThreeStarLevels, level))
    publishNumbered("LEVEL_3_STARS_%d", level);
}

void Achievements::publishWorldUnlock(int world) {
  publishNumbered("UNLOCK_EPISODE_%d", world + 1);
}

void Achievements::publishToltalStars(int stars, int world) {
  if (world < 0 || world >= std::ssize(kWorldStarTotals)) return;
  // Only the exact total earns the achievement; a higher or lower one does nothing.
  if (stars == kWorldStarTotals[world]) publishNumbered("WORLD_%d_ALL_STARS", world + 1);
}

void Achievements::publishScore(int score) {
  // The first mark reached ends the search, so a score of 5000 earns REACH_4500 alone.
  for (const auto& [mark, achievement] : kScoreMarks) {
    if (score >= mark) return publishAchievement(achievement);
  }
}

// Counts the event, then compares its value with the one that began the streak. Fireballs at 30,
// 22 and 14 moves earn twoInRow at 22 (30 - 8) and threeInRow at 14 (30 - 16).
void Achievements::advance(Streak& streak, const StreakRules& rules, int value) {
  if (++streak.count <= kCountedPerLevel) publishNumbered(rules.countedNamePattern, streak.count);

  if (streak.firstValue == 0) {
    streak.firstValue = value;
  } else if (value == streak.firstValue - rules.step) {
    publishAchievement(rules.twoInRow);
  } else if (value == streak.firstValue - 2 * rules.step) {
    publishAchievement(rules.threeInRow);
  } else {
    // The value that breaks a streak is not kept as a new start; the next event sets that.
    streak.firstValue = 0;
  }
}

void Achievements::publishNumbered(const char* namePattern, int number) {
  publishAchievement(
      CStringPairHandle<EAchievementType, CEnumMap>::findValue(engine::format(namePattern, number)));
}
