package com.zindle.app;

final class GameCenter {
  static void submitScoreForAchievePuzzle(int milestone) { Calls.record(milestone); }
  static void submitScorePuzzle(int level) { Calls.record(level); }
  static void showAchievements() { Calls.record(); }
  static void showPuzzleLeaderBoard() { Calls.record(); }
}
