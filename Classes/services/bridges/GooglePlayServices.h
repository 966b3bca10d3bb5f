#pragma once

#include <functional>

#include "Classes/services/bridges/EAchievementType.h"

/// The host defines these numbers; the game only passes them on.
enum class EGoogleEventType : int {};

/// The bridge to the host's game services.
class GooglePlayServices {
 public:
  static GooglePlayServices* getInstance();

  /// Only the first call after installation connects, so a player who declines is not asked again.
  void connnect();

  void publishAchievement(EAchievementType type);
  void publishIncreamentAchievement(EAchievementType type, int steps);
  void submitLevelForLeaderboard(int level);
  void publishEvent(EGoogleEventType type, int value);

  void showAchievements();
  void showLeaderBoard();
  void showQuests();

  /// Answers in a later frame whether the quests could be loaded. A second call before that replaces the
  /// call-back.
  void checkNewQuests(std::function<void(bool)> callback);
  /// The host's answer, from any thread.
  static void postQuestsLoaded(bool succeeded);
  int getCompetedQuestsPrize() const;

 private:
  GooglePlayServices() = default;

  void CheckQuestsChanged();

  std::function<void(bool)> questsCallback;
};
