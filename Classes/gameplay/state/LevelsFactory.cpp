/*
 * Reads and writes the player's level through SharedMembers, capping only what it reads: a stored
 * 405 comes back as 400. The capped number then picks the definition, from `levelSource` if one is
 * set, otherwise from the catalogue.
 */
#include "Classes/gameplay/state/LevelsFactory.h"

#include <algorithm>

#include "Classes/gameplay/state/ABTests.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"

namespace puzzle {

LevelsFactory* LevelsFactory::getInstance() {
  // Allocated and not deleted, so it stays usable while other statics are destroyed at exit.
  static auto* instance = new LevelsFactory;
  return instance;
}

int LevelsFactory::GetCurrentLevel() const {
  return std::min(SharedMembers::getInstance()->GetUserCurrentLevel(), kLastLevel);
}

void LevelsFactory::SetCurrentLevel(int level) {
  SharedMembers::getInstance()->SetUserCurrentLevel(level);
}

int LevelsFactory::GetGreatestLevel() const {
  return std::min(SharedMembers::getInstance()->GetUserGreatestLevel(), kLastLevel);
}

void LevelsFactory::SetGreatestLevel(int level) {
  if (level >= GetGreatestLevel()) SharedMembers::getInstance()->SetUserGreatestLevel(level);
}

std::unique_ptr<LevelInitializer> LevelsFactory::GetSelectedLevel() const {
  const int level = GetCurrentLevel();
  if (levelSource) return levelSource(level);
  return LevelCase::getInstance()->GetLevelByIndex(level, ABTests::getInstance()->GetLevelsTestGroup());
}

}  // namespace puzzle
