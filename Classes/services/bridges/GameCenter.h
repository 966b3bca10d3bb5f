#pragma once

#include <string>

namespace classic {

/// The host's leaderboard of levels reached.
class GameCenter {
 public:
  static void reportScorePuzzle(int level);
  static void ShowPuzzleLeaderBoards();
};

}  // namespace classic

namespace puzzle {

/// What the host's main activity knows about the app. Nothing is kept; a host that cannot be asked gives 0 or
/// false unless said otherwise.
class GameCenter {
 public:
  static int getCurrentAppVersionCode();
  static bool getIfNewUser();
  static bool getIfFromNotificationOnce();
  static bool getIfFromUpdateWithDateLimit(int first, int second, int third);
  /// The factor on all coin prices; 1 by default.
  static double getPriceMultiplier();
  /// "default" by default.
  static std::string getDeviceId();

  /// No advertisement of the game's has sound.
  static void setMobileAdsMute(bool) {}

  static void reportScore(int score);
  static void reportLevel(int level);
  static void submitScoreForAchieve(int score);
  static void ShowLeaderBoards();
  static void ShowAchievements();
};

}  // namespace puzzle
