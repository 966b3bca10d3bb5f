#pragma once

#include <memory>

#include "Classes/levels/LevelInitializer.h"

/// The catalogue of levels, compiled from the text in data/.
class LevelCase {
 public:
  static constexpr int kLevelCount = 1000;

  static LevelCase* getInstance();

  int GetGreatestLevel() const { return kLevelCount; }
  /// A new definition of the level of that 1-based number, or null when there is none. All test groups play
  /// the same levels.
  std::unique_ptr<LevelInitializer> GetLevelByIndex(int level, int group) const;

 private:
  LevelCase() = default;
};
