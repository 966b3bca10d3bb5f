#pragma once

#include <string>

/// The player's notification switch, and the reminders of the daily bonus that the host shows.
class Notifications {
 public:
  static Notifications* getInstance();

  bool GetNotificationsStatus() const;
  /// Takes effect when the reminders are next planned.
  void SetNotificationsStatus(bool on);

  void ScheduleNotification(int days, const std::string& title, const std::string& text);
  void ClearAllNotifications();
  /// Drops the planned reminders and, when the switch is on, plans new ones counted from now.
  void SetDailyNotifications();

  /// The game has no lives to remind of, and the host needs no permission.
  void SetLifeNotification() {}
  void AskPermission() {}

 private:
  Notifications() = default;
};
