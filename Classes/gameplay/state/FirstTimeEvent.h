#pragma once

namespace puzzle {

/// The numbers of the things that happen once for each player (`SharedMembers::SaveFTE`). They are saved.
enum FirstTimeEvent : int {
  kFteWonLevel5 = 0,
  /// Levels 1 to 5 follow one another.
  kFteStartedLevel1 = 1,
  kFteBoughtProduct = 6,
  kFtePressedPlay = 9,
  kFteAskedForVideo = 12,
  /// Levels 1 to 5 follow one another in both of these.
  kFteWonLevel1 = 13,
  kFteImprovedLevel1 = 18,
  kFteReplayedFromMenu = 23,
  kFteWonLevel10 = 24,
  kFteWonLevel15 = 25,
  kFteStartedAnyLevel = 26,
  kFteStoredResult = 27,
  kFteReachedMap = 28,
};

/// Marks `event` as having happened. True the first time.
bool markFirstTime(int event);

}  // namespace puzzle
