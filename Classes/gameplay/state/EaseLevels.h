#pragma once

#include <cstdint>

#include "Classes/gameplay/board/EOnGameEndReason.h"

namespace puzzle {

class BoardProtocol;

/// Recolours a few bubbles on every other start of a level that the player keeps losing.
/// Levels count from 1, and all state is in the settings.
class EaseLevels {
 public:
  static EaseLevels* getInstance();

  int GetLoseCount(int level) const;
  /// 1 when the coming start of the level is eased, else 0.
  int GetLevelEaseScale(int level) const;
  /// `time` is in seconds since the epoch.
  void StoreLevelData(int level, int ease, int loses, std::int64_t time);
  /// Marks the level as eased after more than five losses and a pause of two hours.
  void UpdateEasierLevel(int level);

  void OnWinLevel(int level);
  void OnLoseLevel(int level, EOnGameEndReason reason);

  /// Call it once `board` is filled.
  void MakeEasier(BoardProtocol* board, int level);
};

}  // namespace puzzle
