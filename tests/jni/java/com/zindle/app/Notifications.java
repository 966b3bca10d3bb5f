package com.zindle.app;

final class Notifications {
  static void ScheduleNotification(int days, String title, String text) { Calls.record(days, title, text); }
  static void ClearAllNotifications() { Calls.record(); }
}
