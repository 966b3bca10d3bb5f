/*
 * Makes a new level on each call through a table, where level 1 sits at index 0.
 */
#include "Classes/levels/LevelCase.h"

#include "Classes/levels/LevelTable.h"

LevelCase* LevelCase::getInstance() {
  static LevelCase instance;
  return &instance;
}

std::unique_ptr<LevelInitializer> LevelCase::GetLevelByIndex(int level, int /*group*/) const {
  if (level < 1 || level > kLevelCount) return nullptr;
  return kLevelTable[level - 1]();
}
