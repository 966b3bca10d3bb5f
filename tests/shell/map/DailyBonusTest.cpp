/*
 * Plays the daily gift on the real map and checks when it is due, which slot it shows and what it
 * pays. Its state lies in two settings, the day and the time of the last gift, which the tests
 * write directly or let age by moving the clock. A streak that is too old ends on entering the
 * map, and the slot shown afterwards depends on that step.
 */
#include "Classes/shell/map/DailyBonus.h"

#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "tests/shell/map/MapTest.h"

using namespace engine;
namespace daily = puzzle::dailyBonus;

namespace {

class DailyBonus : public MapTest {
 protected:
  // The host's delay leaves a gap between the tap on the video and its reward, in which a test can
  // act.
  void openDueGift() { play("progress 5\nhost online\nhost video watched\nhost delay 3\nmap\nwait 1"); }
};

TEST_F(DailyBonus, IsDueAfterExactlyADayAndLapsesAfterExactlyTwo) {
  play("progress 5\nmap");
  struct Case {
    int elapsed;
    bool due;
    int slot;
  };
  // One day is 86,400 seconds and two are 172,800, so the rows sit on both sides of each limit. A
  // time 500 seconds ahead of the clock counts as not due and keeps the streak.
  for (const Case& c : {Case{-500, false, 4},
                        {86'399, false, 4},
                        {86'400, true, 4},
                        {172'799, true, 4},
                        {172'800, true, 1}}) {
    Settings::getInstance()->setInt("daily_day", 13);
    Settings::getInstance()->setInt("daily_time", static_cast<int>(Clock::nowSeconds()) - c.elapsed);
    daily::endStreakIfLapsed();
    EXPECT_EQ(daily::isDue(), c.due) << c.elapsed;
    EXPECT_EQ(daily::todaySlot(), c.slot) << c.elapsed;
  }
}

TEST_F(DailyBonus, AStreakLapsesWhenTheMapIsEnteredAndNotWhenItsButtonOpensTheGift) {
  Settings::getInstance()->setInt("daily_day", 13);
  // The gift is due but not lapsed. The script later adds 80,000 seconds, which makes 180,000 and
  // more than two days, yet the slot stays 4 until the map is entered again.
  Settings::getInstance()->setInt("daily_time", static_cast<int>(Clock::nowSeconds()) - 100'000);
  play("progress 5\nmap\nwait 1\nexpect popups daily_bonus_video2\ntap x_btn\nuntil popups none");
  play(R"(
    clock 80000
    until buttons has daily_bonus_btn.png
    tap daily_bonus_btn.png
    wait 1
    expect popups daily_bonus_video2)");
  EXPECT_EQ(daily::todaySlot(), 4);

  play("tap x_btn\nuntil popups none");
  // Coming back from a level enters the map, and this ends the streak.
  visitAndLeave(1);
  play("expect popups daily_bonus_video2");
  EXPECT_EQ(daily::todaySlot(), 1);
}

TEST_F(DailyBonus, StaysLockedUntilLevel5IsWon) {
  play("progress 4\nmap\nwait 1\nexpect popups none\ntap daily_bonus_btn.png\nwait 2\nexpect buttons x_btn");
}

TEST_F(DailyBonus, AVideoOnTheFirstDayCollectsAndDoublesExactlyOnce) {
  openDueGift();
  play(R"(
    tap watch_btn
    expect buttons lacks watch_btn
    until coins 42
    expect buttons lacks watch_btn
    until popups none
    wait 1
    tap daily_bonus_btn.png
    wait 1
    expect buttons x_btn)");
  // A second report of a finished video must pay nothing more.
  map().VideoAdCompleted("", false);
  play("expect coins 42");
}

TEST_F(DailyBonus, ARewardThatOutlastsThePopupIsStillPaid) {
  openDueGift();
  // The back key closes the popup while the balance is still 30, and the 12 coins must arrive all
  // the same.
  play("tap watch_btn\nkey back\nuntil popups none\nexpect coins 30\nuntil coins 42\nstart 6");
}

TEST_F(DailyBonus, ASkippedVideoPaysNothingAndCanBeTriedAgain) {
  openDueGift();
  // A skipped video has to bring the button back and must not use up the gift.
  play("host video skipped\ntap watch_btn\nuntil buttons has watch_btn\nexpect coins 30");
  play("host video watched\ntap watch_btn\nuntil coins 42");
}

TEST(DailyCountdown, GoesToTextAndBack) {
  EXPECT_EQ(daily::ChangeFromTimerToString(-5), "00:00:00");
  // 360,061 seconds are 100 hours, a minute and a second: the hours neither wrap at 24 nor stop at
  // two digits.
  EXPECT_EQ(daily::ChangeFromTimerToString(360'061), "100:01:01");
  EXPECT_EQ(daily::ChangeFromStringToTimer("100:01:01"), 360'061);
  EXPECT_EQ(daily::ChangeFromStringToTimer("READY"), 0);
}

}  // namespace
