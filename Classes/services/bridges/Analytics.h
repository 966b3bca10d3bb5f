#pragma once

#include <string>

/// Hands the user, screens and events to the host's analytics. Nothing is queued, filtered or answered.
class Analytics {
 public:
  static Analytics* getInstance();

  void setUser(const std::string& userId);
  void trackScreen(const std::string& name);
  void trackEvent(const std::string& category, const std::string& action, const std::string& label);
  void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value);
  void trackEventAppsFlyerLevel(int levelIndex, int score);

 private:
  Analytics() = default;
};
