#pragma once

namespace classic {

/// Reports level milestones to the host's game services.
class AchievementsClient {
 public:
  static AchievementsClient* getInstance();

  void SubmitScoreForAchievePuzzle(int milestone);
  void ShowAchievements();

 private:
  AchievementsClient() = default;
};

}  // namespace classic
