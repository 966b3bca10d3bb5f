/*
 * Tests how losses and passing time make a level easier, first as a number handed to the level
 * definition, then as recoloured bubbles on a board. Hours are skipped by shifting the wall clock,
 * so the results depend on the exact order of losses, shifts, wins and starts.
 */
#include <algorithm>

#include "Classes/gameplay/state/EaseLevels.h"
#include "Classes/gameplay/state/EaseMechanism.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelInitializer.h"
#include "engine/core/Clock.h"
#include "tests/gameplay/board/BareBoard.h"

namespace puzzle {
namespace {

using engine::Clock;

constexpr double kHour = 3600;

class FrontierEasing : public testing::Test {
 protected:
  static constexpr int kFrontier = 7;

  FrontierEasing() {
    Clock::useSteppedTime(1'700'000'000);
    SharedMembers::getInstance()->SetUserGreatestLevel(kFrontier);
  }

  /// Starts the level of that index, and tells by how much it was eased.
  int easeAtStart(int index = kFrontier) {
    // Keeps the ease that was set by the time the level is filled. Easing that came after
    // SetLevel() would read as 0, and a level never filled as -1.
    struct Definition : LevelInitializer {
      void SetEditForEase(int value) override { ease = value; }
      void SetLevel(BoardProtocol*) override { easeWhenFilled = ease; }
      int ease = 0;
      int easeWhenFilled = -1;
    } definition;
    // The factory counts levels from 1, the indices here from 0.
    LevelsFactory::getInstance()->SetCurrentLevel(index + 1);
    mechanism.SetLevel(&definition, nullptr);
    return definition.easeWhenFilled;
  }

  void lose(int times, int index = kFrontier) {
    for (int i = 0; i < times; ++i) mechanism.ReportLose(index);
  }

  EaseMechanism& mechanism = *EaseMechanism::getInstance();
};

TEST_F(FrontierEasing, StepsEveryTenHoursOfLosingUntilAWin) {
  lose(6);
  lose(3, kFrontier - 1);
  // One second short of ten hours still gives 0, and the full ten hours give 10. The early start
  // does not put the step off.
  Clock::shiftWallClock(10 * kHour - 1);
  EXPECT_EQ(easeAtStart(), 0);
  Clock::shiftWallClock(1);
  EXPECT_EQ(easeAtStart(kFrontier - 1), 0);
  EXPECT_EQ(easeAtStart(), 10);
  lose(1);
  EXPECT_EQ(easeAtStart(), 5);
  Clock::shiftWallClock(10 * kHour);
  // A win below the frontier resets nothing: the ease goes on from 5 to 15.
  mechanism.ReportWin(kFrontier - 1);
  EXPECT_EQ(easeAtStart(), 15);

  // A win at the frontier clears the ease. Though 11 hours pass, four new losses give 0 and the
  // fifth gives 5.
  mechanism.ReportWin(kFrontier);
  Clock::shiftWallClock(11 * kHour);
  lose(4);
  EXPECT_EQ(easeAtStart(), 0);
  lose(1);
  EXPECT_EQ(easeAtStart(), 5);
}

TEST_F(FrontierEasing, AnUpdateForcesItButNeverLowersIt) {
  mechanism.ForceEaseCurrentLevel(2);
  EXPECT_EQ(easeAtStart(), 25);
  mechanism.ForceEaseCurrentLevel(2);
  EXPECT_EQ(easeAtStart(), 35);
}

class LevelEasing : public test::BareBoard {
 protected:
  static constexpr int kLevel = 12;

  /// How many bubbles of the rows from `first` to `last` a start of the level recolours.
  int recolored(int first, int last) {
    screen->replay();
    // The replay has just put the rows back, so a colour that differs from its digit is this
    // call's work.
    easing.MakeEasier(screen, kLevel);
    const BallList balls = screen->GetAllBubbles();
    return static_cast<int>(std::ranges::count_if(balls, [&](const Ball* ball) {
      const auto [row, col] = ball->GetCell();
      return row >= first && row <= last && ball->GetColor() != screen->rows[row][col] - '0';
    }));
  }

  void lose() { easing.OnLoseLevel(kLevel, EOnGameEndReason::kOutOfMoves); }

  EaseLevels& easing = *EaseLevels::getInstance();
};

TEST_F(LevelEasing, RecolorsEveryOtherStartAfterSixLossesAndAPauseDownToTheFirstGap) {
  std::vector<std::string> rows(40, "12345612345");
  // Row 24 is the gap, so changes may show in rows 0 to 23 but not from 24 on.
  rows[24] = "00000000000";
  start(rows);
  for (int i = 0; i < 6; ++i) lose();
  EXPECT_EQ(recolored(0, 39), 0);

  Clock::shiftWallClock(2 * kHour);
  EXPECT_GT(recolored(0, 23), 0);
  EXPECT_EQ(recolored(24, 39), 0);
  // The next start follows an eased one, so it is left alone.
  lose();
  EXPECT_EQ(recolored(0, 39), 0);

  easing.OnWinLevel(kLevel);
  Clock::shiftWallClock(3 * kHour);
  EXPECT_EQ(recolored(0, 39), 0);
}

}  // namespace
}  // namespace puzzle
