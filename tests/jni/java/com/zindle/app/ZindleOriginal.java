package com.zindle.app;

final class ZindleOriginal {
  static native void callBackAdFinished();

  static boolean HasInternetConnection() { return true; }
  static int getCurrentAppVersionCode() { return 31; }
  static boolean getIfNewUser() { return true; }
  static boolean getIfFromNotificationOnce() { return true; }
  static boolean getIfFromUpdateWithDateLimit(int a, int b, int c) { return a == 1 && b == 2 && c == 3; }
  static double getPriceMultiplier() { return 1.5; }
  static String getDeviceId() { return Calls.watch(new String("phone \uD83D\uDCF1")); }

  static void rateUsClicked() { Calls.record(); }
  static void moreGamesClicked() { Calls.record(); }
  static void loadFullScreenAdPopup() { Calls.record(); }
  static void showFullScreenAdPopup() { Calls.onJavaThread(ZindleOriginal::callBackAdFinished); }
  static void hideAdPopup() { Calls.record(); }
  static void submitScore(int score) { Calls.record(score); }
  static void submitLevel(int level) { Calls.record(level); }
  static void submitScoreForAchieve(int score) { Calls.record(score); }
  static void showLeaderBoard() { Calls.record(); }
  static void showAchievements() { Calls.record(); }
}
