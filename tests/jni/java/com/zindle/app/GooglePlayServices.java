package com.zindle.app;

final class GooglePlayServices {
  static native void callBackLoadQuests(boolean succeeded);

  static void connect() { Calls.record(); }
  static void submitAchievement(int type) { Calls.record(type); }
  static void submitAchieveProgress(int type, int steps) { Calls.record(type, steps); }
  static void submitLvl(int level) { Calls.record(level); }
  static void submitEvent(int type, int value) { Calls.record(type, value); }
  static void showAchievements() { Calls.record(); }
  static void showLeaderBoard() { Calls.record(); }
  static void showQuests() { Calls.record(); }
  static void checkQuests() { Calls.onJavaThread(() -> callBackLoadQuests(true)); }
  static int getPrizeCount() { return 4; }
}
