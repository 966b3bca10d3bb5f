#pragma once

#include "Classes/services/bridges/EAchievementType.h"

/// Works out which achievements the play of a level earns. They are not sent anywhere: the host's game
/// services hear only of level milestones, through `classic::AchievementsClient`.
class Achievements {
 public:
  static Achievements* getInstance();

  virtual ~Achievements() = default;

  /// Forgets the fireballs and drops of the previous level.
  void initLevel();

  void publishFireball(int moves);
  void publishBubbleDrop(int value);
  void publishStarsForLevel(int level, int stars);
  /// Worlds go by 0-based index.
  void publishWorldUnlock(int world);
  void publishToltalStars(int stars, int world);
  void publishScore(int score);

  /// Where every earned achievement ends up.
  virtual void publishAchievement(EAchievementType) {}
  void publishIncreamentAchievement(EAchievementType, int) {}

 protected:
  Achievements() = default;

 private:
  struct StreakRules;
  struct Streak {
    int count = 0;
    /// The value that the streak began at; 0 while there is none.
    int firstValue = 0;
  };

  void advance(Streak& streak, const StreakRules& rules, int value);
  void publishNumbered(const char* namePattern, int number);

  Streak fireballs;
  Streak drops;
};
