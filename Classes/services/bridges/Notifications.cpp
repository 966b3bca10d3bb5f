/*
 * Keeps the player's notification switch in the settings and plans the daily bonus reminders
 * through the host. SetDailyNotifications ties the two together: it clears what was planned and
 * then schedules one reminder for each entry of kReminderDays if the switch is on.
 */
#include "Classes/services/bridges/Notifications.h"

#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr HostMethod kSchedule{kNotificationsClass, "ScheduleNotification",
                               "(ILjava/lang/String;Ljava/lang/String;)V"};
constexpr HostMethod kClearAll{kNotificationsClass, "ClearAllNotifications", "()V"};

constexpr const char* kStatusKey = "notif_status";
constexpr int kReminderDays[] = {1, 2, 7, 14, 30, 60, 90, 120};

}  // namespace

Notifications* Notifications::getInstance() {
  static auto* shared = new Notifications;
  return shared;
}

// Notifications count as on until the player has made a choice.
bool Notifications::GetNotificationsStatus() const {
  return Settings::getInstance()->getBool(kStatusKey, true);
}

void Notifications::SetNotificationsStatus(bool on) {
  Settings::getInstance()->setBool(kStatusKey, on);
}

void Notifications::ScheduleNotification(int days, const std::string& title, const std::string& text) {
  kSchedule(days, title, text);
}

void Notifications::ClearAllNotifications() {
  kClearAll();
}

void Notifications::SetDailyNotifications() {
  // Clearing comes before the test of the switch, so switching off also removes reminders planned
  // earlier, and planning twice leaves no duplicates.
  ClearAllNotifications();
  if (!GetNotificationsStatus()) return;
  for (int days : kReminderDays) ScheduleNotification(days, "Zindle Moor", "Come claim your daily bonus!");
}
