#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "Classes/shell/wallet/Boost.h"
#include "tools/dev/Session.h"

namespace test {

/// Rows of colour digits, with '.' for an empty cell, 'G' for a gift, 'H' for a black hole and 'C' for a
/// cloud. Empty cells at the end of a row, and empty rows at the end, are left out.
using Picture = std::vector<std::string>;

/// The level screen, with a stock of every boost and a record of what the rules tell it.
class ObservedScreen : public puzzle::ArcadeLevelLayer {
 public:
  void OnGameEnd(bool won, puzzle::EOnGameEndReason reason) override;
  void DrawCombo(int count) override;
  void FoundGift() override { ++giftsFound; }
  bool GetSuperSwapIsActive() override { return afterNextBall; }
  void addAfterNextBall(int color);

  std::map<BoostTypes, Boost> stock;
  std::vector<puzzle::EOnGameEndReason> endings;
  std::vector<int> combos;
  int giftsFound = 0;

 private:
  std::unique_ptr<puzzle::ArcadeBubblesMode> createRules(puzzle::ArcadeBubblesMode::BoostMap) override;
};

/// Plays hand-made boards on the real screen, with real touches. Unless a test edits it, a level has 20
/// moves, is won by clearing it, and pays 10 points for a pop and 100 for a fall.
class PlayedBoard : public testing::Test {
 protected:
  using Edit = std::function<void(RandomLevelInitializer&)>;
  static constexpr int kMoves = 20;

  explicit PlayedBoard(bool draws = false);
  ~PlayedBoard() override;

  /// Until the cannon can shoot.
  void play(const Picture& board, const Edit& edit = {});

  void load(int color);
  /// Fires, and leaves the shot in the air.
  void fire(float angle);
  void fireAt(puzzle::Cell landing);
  /// Waits for the cannon or for the level's end, and checks the board's bookkeeping.
  void finishTurn();
  /// One whole turn.
  void shoot(int color, puzzle::Cell landing);
  /// Pays for a boost, and waits until it can be fired.
  void arm(bool (puzzle::ArcadeBubblesMode::*setter)(bool));

  Picture picture() const;
  puzzle::Ball* at(int row, int col) const { return screen->GetBubbleAtIndex(row, col); }
  puzzle::ArcadeBubblesMode& rules() const { return *screen->GetArcadeMode(); }
  int score() const { return rules().GetScore(); }
  int timesHeard(const std::string& sound) const;

  dev::Session session;
  ObservedScreen* screen = nullptr;

 private:
  std::vector<std::string> heard;
};

}  // namespace test
