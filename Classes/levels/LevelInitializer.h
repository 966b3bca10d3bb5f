#pragma once

#include <vector>

#include "Classes/shell/wallet/BoostTypes.h"

namespace puzzle {
class BoardProtocol;
}

/// What a level rations.
enum class ELimitType { kMoves = 0, kTime = 1, kNone = 2 };

/// What wins a level.
enum class EGoal { kReachScore = 0, kClearScreen = 1, kClearIce = 2, kClearColor = 3, kSaveDolls = 4 };

/// The record of one level: its budget, goal and scores. Whoever asked the catalogue for it owns it.
///
/// Level data give scores in tenths of the points that the player sees: the score setters multiply by ten,
/// and the getters answer in the player's points.
class LevelInitializer {
 public:
  static constexpr int kScoreFactor = 10;

  LevelInitializer(const LevelInitializer&) = delete;
  LevelInitializer& operator=(const LevelInitializer&) = delete;
  virtual ~LevelInitializer() = default;

  int GetReachScore() const { return reachScore; }
  void SetReachScore(int score) { reachScore = score * kScoreFactor; }
  int GetStar1Score() const { return star1Score; }
  void SetStar1Score(int score) { star1Score = score * kScoreFactor; }
  int GetStar2Score() const { return star2Score; }
  void SetStar2Score(int score) { star2Score = score * kScoreFactor; }
  int GetStar3Score() const { return star3Score; }
  void SetStar3Score(int score) { star3Score = score * kScoreFactor; }
  int GetScorePerPop() const { return scorePerPop; }
  void SetScorePerPop(int score) { scorePerPop = score * kScoreFactor; }
  int GetScorePerFall() const { return scorePerFall; }
  void SetScorePerFall(int score) { scorePerFall = score * kScoreFactor; }

  int GetGravityPercent() const { return gravityPercent; }
  /// Winged bubbles are never dealt at random, whatever a level asks for.
  void SetGravityPercent(int /*percent*/) { gravityPercent = 0; }

  /// Prepares the starting board.
  virtual void SetLevel(puzzle::BoardProtocol* board);
  virtual void SetNewRows(int /*count*/, puzzle::BoardProtocol* /*board*/) {}
  /// Softens the level by a percentage. To be called at most once, before SetLevel.
  virtual void SetEditForEase(int /*ease*/) {}
  /// The number of dolls that the definition lists.
  virtual int GetDollCount() const { return 0; }
  void SetArrayToZeros(puzzle::BoardProtocol* board);

  /// The boosts that have a lantern on the level screen.
  static std::vector<BoostTypes> GetActiveBoosts();
  /// The boosts that can be picked before the level of this number.
  static std::vector<BoostTypes> GetActivePreBoosts(int level);

  ELimitType limitType = ELimitType::kNone;
  int moves = 0;
  int time = 0;  // Seconds.
  EGoal goal = EGoal::kClearScreen;
  int clearColor = 0;
  int target = 0;  // Dolls to save; written by the level screen.
  int rows = 0;
  int slimePercent = 0;
  int snowPercent = 0;
  int secondaryColorPercent = 0;
  std::vector<BoostTypes> lanternKinds;

  /// Part of the level data, with no meaning in play.
  bool spareFlag1 = true;
  bool spareFlag2 = false;
  int spareInt1 = 0;
  int spareInt2 = 0;
  int spareInt3 = 0;
  int spareInt4 = 0;

 protected:
  LevelInitializer() = default;

 private:
  int reachScore = 0;
  int star1Score = 0;
  int star2Score = 0;
  int star3Score = 0;
  int gravityPercent = 0;
  int scorePerPop = 1 * kScoreFactor;
  int scorePerFall = 10 * kScoreFactor;
};
