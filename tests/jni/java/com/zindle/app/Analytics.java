package com.zindle.app;

final class Analytics {
  static void setUser(String id) { Calls.record(id); }
  static void trackScreen(String name) { Calls.record(name, name.codePointCount(0, name.length())); }
  static void trackEvent(String category, String action, String label) { Calls.record(category, action, label); }
  static void trackEvent(String category, String action, String label, int value) {
    Calls.record(category, action, label, value);
  }
  static void trackEventAppsFlyerLevel(int level, int score) { Calls.record(level, score); }
  static void firebaseEvent(String name, String parameters) { Calls.record(name); }
}
