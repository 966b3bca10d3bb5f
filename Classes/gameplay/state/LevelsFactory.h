#pragma once

#include <functional>
#include <memory>

class LevelInitializer;

namespace puzzle {

/// The screens' view of the player's place among the levels, capped at the last level of the map.
class LevelsFactory {
 public:
  using LevelSource = std::function<std::unique_ptr<LevelInitializer>(int level)>;

  /// The catalogue defines more levels than the map offers.
  static constexpr int kLastLevel = 400;

  static LevelsFactory* getInstance();

  /// The selected level, counted from 1.
  int GetCurrentLevel() const;
  void SetCurrentLevel(int level);

  /// The index of the first level not yet passed.
  int GetGreatestLevel() const;
  /// Also makes `level` current. A step back is ignored.
  void SetGreatestLevel(int level);

  /// Builds a new definition of the current level.
  std::unique_ptr<LevelInitializer> GetSelectedLevel() const;
  /// Takes definitions from `source` in place of the catalogue, to play a board that the map does not offer.
  void SetLevelSource(LevelSource source) { levelSource = std::move(source); }

 private:
  LevelSource levelSource;
};

}  // namespace puzzle
