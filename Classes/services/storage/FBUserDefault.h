#pragma once

#include <string>

/// The saved progress of this device, and the social user who is logged in. Levels go by 0-based index.
///
/// A reset of progress raises the reset count, which is part of every level's keys: older results stay in the
/// settings but are no longer seen. Setters overwrite; whether a result is better is the caller's business.
class FBUserDefault {
 public:
  static constexpr int kNeverPlayed = -1;

  static FBUserDefault* getInstance();

  int getLevelStars(int levelIndex) const;
  int getLevelStarsForLevelsMode(int levelIndex) const { return getLevelStars(levelIndex); }
  int getLevelScore(int levelIndex) const;
  bool getTutorialDone(int levelIndex) const;

  /// These two also update the shared game state, where a score on the frontier unlocks the next level and
  /// makes it the current one.
  void setLevelStars(int levelIndex, int stars);
  void setLevelScore(int levelIndex, int score);
  /// Saves a result and leaves the running game alone; it shows when the progress is next loaded.
  void storeLevelResult(int levelIndex, int stars, int score);
  void setTutorialDone(int levelIndex, int value);

  int getResetCount() const;
  void setResetCount(int count);

  /// Results from the backend that wait to be merged: "level_<index>_<stars>_<score>/" for each.
  std::string getLevelStarsAndScores() const;
  void setLevelStarsAndScores(const std::string& text);

  /// Empty while nobody has logged in. Logging out does not clear it.
  const std::string& getUser() const { return user; }
  void setUser(const std::string& userId);

  /// The last user whose login the backend confirmed, on this run or an earlier one.
  std::string getLastLoggedUser() const;
  void setLastLoggedUser(const std::string& userId);

 private:
  FBUserDefault() = default;

  std::string levelKey(const char* pattern, int levelIndex) const;

  std::string user;
};
