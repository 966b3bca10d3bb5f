/*
 * Counts losses on the frontier level and turns them into an ease number for the level definition.
 * ReportLose and ReportWin keep the count, and SetLevel raises the ease level when enough time has
 * passed, edits the definition and fills the board. One set of keys serves whichever level is the
 * frontier, so a win there resets it for the next.
 */
#include "Classes/gameplay/state/EaseMechanism.h"

#include <algorithm>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/services/bridges/Analytics.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

namespace puzzle {
namespace {

constexpr char kLossesKey[] = "lost_levels_count";
constexpr char kEaseLevelKey[] = "curr_ease_level";
constexpr char kLastStepKey[] = "last_ease_update_time";

constexpr int kLossesBeforeEasing = 5;
constexpr double kSecondsBetweenSteps = 10 * 60 * 60;
constexpr int kEasePerStep = 10;

engine::Settings& store() {
  return *engine::Settings::getInstance();
}

double now() {
  return static_cast<double>(engine::Clock::nowSeconds());
}

bool isFrontier(int index) {
  return index == LevelsFactory::getInstance()->GetGreatestLevel();
}

void stepEaseLevelIfDue(int index) {
  // With no stored time the difference is about 0, so no step is due.
  if (now() - store().getDouble(kLastStepKey, now()) < kSecondsBetweenSteps) return;
  const int easeLevel = store().getInt(kEaseLevelKey) + 1;
  store().setDouble(kLastStepKey, now());
  store().setInt(kEaseLevelKey, easeLevel);
  Analytics::getInstance()->trackEvent("EaseLevel", "EasyLevelApplied", engine::format("Level_%d", index),
                                       easeLevel);
}

/// Every other attempt gets half a step less, so that the board does not get easier in a visible march.
int currentEase() {
  // At ease level 2, 6 losses give 20 and 7 give 20 - 5 = 15. At level 0 the result is 0 or -5,
  // which is why SetLevel checks for a positive ease.
  return kEasePerStep * store().getInt(kEaseLevelKey) - kEasePerStep / 2 * (store().getInt(kLossesKey) % 2);
}

}  // namespace

EaseMechanism* EaseMechanism::getInstance() {
  static EaseMechanism instance;
  return &instance;
}

void EaseMechanism::ReportLose(int index) {
  if (!isFrontier(index)) return;
  const int losses = store().getInt(kLossesKey);
  if (losses == kLossesBeforeEasing) store().setDouble(kLastStepKey, now());
  store().setInt(kLossesKey, losses + 1);
}

void EaseMechanism::ReportWin(int index) {
  // Report the win before the greatest level moves on, or the index no longer matches and the old
  // losses stay.
  if (!isFrontier(index)) return;
  store().setInt(kLossesKey, 0);
  store().setDouble(kLastStepKey, now());
  store().setInt(kEaseLevelKey, 0);
}

void EaseMechanism::SetLevel(LevelInitializer* definition, BoardProtocol* board) {
  // The current level counts from 1, the frontier index from 0.
  const int index = LevelsFactory::getInstance()->GetCurrentLevel() - 1;
  if (isFrontier(index) && store().getInt(kLossesKey) >= kLossesBeforeEasing) {
    stepEaseLevelIfDue(index);
    if (const int ease = currentEase(); ease > 0) definition->SetEditForEase(ease);
  }
  // The edit has to come before this call, which fills the board from the definition.
  definition->SetLevel(board);
}

void EaseMechanism::ForceEaseCurrentLevel(int easeLevel) {
  // Backdating by exactly the full wait makes the next step due at once. Forcing 2 over a stored 1
  // gives 2, the next frontier start steps to 3, and with 5 losses the ease is 30 - 5 = 25.
  store().setDouble(kLastStepKey, now() - kSecondsBetweenSteps);
  store().setInt(kEaseLevelKey, std::max(easeLevel, store().getInt(kEaseLevelKey)));
  store().setInt(kLossesKey, kLossesBeforeEasing);
}

}  // namespace puzzle
