/*
 * Checks when a level is won or lost, what is paid at the end, and that the ending is told once.
 * The edit passed to play sets the goal and the limit of moves or seconds; the shots then drive
 * the rules, and the screen collects each ending in a list. A win with moves or time left goes on
 * into a bonus, so several tests leave none in order to see the board as the winning shot left it.
 */
#include <gmock/gmock.h>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "tests/support/PlayedBoard.h"
#include "tools/dev/Inspect.h"

using namespace engine;
using namespace puzzle;
using test::Picture;
using testing::ElementsAre;
using enum EOnGameEndReason;

namespace {

using Goals = test::PlayedBoard;

constexpr int kBonusShot = 300;

auto withMoves(int moves) {
  return [moves](RandomLevelInitializer& level) { level.moves = moves; };
}

auto withSeconds(int seconds) {
  return [seconds](RandomLevelInitializer& level) {
    level.limitType = ELimitType::kTime;
    level.time = seconds;
  };
}

TEST_F(Goals, EachIsMetByTheRightPopAndByNoOther) {
  struct Case {
    EGoal goal;
    Picture board;
    Edit edit;
  };
  // The pink pop comes first and must not win; the yellow one must.
  const Case cases[] = {
      {EGoal::kClearScreen, {"7..22..44"}, [](auto&) {}},
      {EGoal::kClearIce, {"1..22..44"}, [](auto& level) { level.setIceLevelAt(1, 8, 0); }},
      {EGoal::kClearColor, {"1..22..4444"}, [](auto& level) { level.clearColor = kYellow; }},
      {EGoal::kSaveDolls,
       {"1..22..44", "........9"},
       [](auto& level) {
         level.setDollbubbleAt(2, 3, 0);
         level.setDollbubbleAt(2, 8, 1);
       }},
      // Two colours are left, whatever the score.
      {EGoal::kReachScore, {"13.22..44"}, [](auto& level) { level.SetReachScore(1000); }},
      // The score is there after the first pop, but the level is played to its last move.
      {EGoal::kReachScore,
       {"13522..44"},
       [](auto& level) {
         level.SetReachScore(3);
         level.moves = 2;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    play(c.board, [&c](auto& level) {
      level.goal = c.goal;
      c.edit(level);
    });
    shoot(kPink, {1, 3});
    EXPECT_THAT(screen->endings, testing::IsEmpty());
    shoot(kYellow, {1, 6});
    EXPECT_THAT(screen->endings, ElementsAre(kWon));
  }
}

TEST_F(Goals, TheLastMoveCanWinAndAWinIsWorthAtLeastAStar) {
  play({"7...22"}, [](auto& level) {
    level.moves = 1;
    level.SetStar1Score(65);
  });
  shoot(kPink, {1, 4});
  EXPECT_THAT(screen->endings, ElementsAre(kWon));
  // The pop earned only 30; the win lifts it to the first star, ten times the 65 set in the level.
  // No move is left, so no bonus drops the 7.
  EXPECT_EQ(score(), 650);
  EXPECT_EQ(picture(), Picture{"7"});
}

TEST_F(Goals, TheBonusDropsTheBoardUnpaidAndFiresEveryMoveIntoTheAir) {
  play({"7...22"}, withMoves(13));
  load(kPink);
  fireAt({1, 4});
  // More than 30 points means the bonus has begun to pay, so its bubbles are on their way.
  ASSERT_TRUE(session.waitUntil([this] { return score() > 30; }));
  int inTheAir = 0;
  for (const auto& sprite : screen->GetBubblesUpperNode()->getChildren()[0]->getChildren()) {
    if (sprite->isVisible() && sprite->getPositionY() > screen->GetCannonPosition().y + 2 * ballWidth())
      ++inTheAir;
  }
  EXPECT_GE(inTheAir, 4);

  finishTurn();
  // One of the 13 moves was the winning shot, which leaves 12 bonus shots. The 7 falls with the
  // board and adds nothing.
  EXPECT_EQ(score(), 30 + 12 * kBonusShot);
  EXPECT_EQ(rules().GetCurrentMoves(), 0);
  EXPECT_EQ(picture(), Picture{});
  session.wait(2);
  EXPECT_THAT(screen->endings, ElementsAre(kWon));
}

TEST_F(Goals, BombsThatAreLeftGoOffBeforeTheBonus) {
  play({"777.22.7.7"}, [](auto& level) {
    level.moves = 1;
    level.addRope(0, 7, 0, 9);
  });
  // The bomb at column 1 takes its neighbours at 0 and 2. The 7 at column 9 is two cells from the
  // other bomb and stays, although a rope ties them.
  for (int col : {1, 7}) at(0, col)->SetIsBomb(true);
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), Picture{".........7"});
  EXPECT_GT(score(), 30);
  EXPECT_THAT(screen->endings, ElementsAre(kWon));
}

TEST_F(Goals, OnATimeLevelEveryFiveSecondsLeftAreABonusShot) {
  play({"....22"}, withSeconds(100));
  load(kPink);
  fireAt({1, 4});
  // The current time counts up: 100 - 57 leaves 43 seconds, and 43 / 5 rounds down to 8 shots.
  rules().SetCurrentTime(57);
  finishTurn();
  EXPECT_EQ(score(), 30 + 8 * kBonusShot);
  EXPECT_THAT(screen->endings, ElementsAre(kWon));
}

TEST_F(Goals, ATimeLevelSpendsNoMovesAndEndsByTheClock) {
  play({"1"}, withSeconds(4));
  shoot(kPink, {0, 5});
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves);
  session.wait(6);
  EXPECT_THAT(screen->endings, ElementsAre(kOutOfTime));
}

TEST_F(Goals, NoShotLeavesOnceTheMovesAreSpent) {
  // The miss makes the board scroll, and the end of a scroll unlocks the cannon.
  play(Picture(10, ".....1"), withMoves(1));
  shoot(kPink, {10, 5});
  session.wait(1);
  const Picture before = picture();
  // Aims straight up, so that the angle is no reason to refuse the shot. Both an ordinary shot and
  // a boost are tried.
  screen->SetCannonRotation(0);
  rules().OnFingerUp(screen->GetMyBall());
  rules().setFireBall(true);
  rules().OnFingerUp(screen->GetMyBall());
  session.wait(2);
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(rules().GetCurrentMoves(), 0);
  EXPECT_THAT(screen->endings, ElementsAre(kOutOfMoves));
}

TEST_F(Goals, ALastMoveThatPopsWithoutWinningCanBeContinuedAtOnce) {
  Picture board(16, ".....2");
  std::fill_n(board.begin(), 10, ".....1");
  play(board, withMoves(1));
  shoot(kPink, {16, 5});
  EXPECT_THAT(screen->endings, ElementsAre(kOutOfMoves));
  // A single frame after the ending, the player goes on with 5 more moves. Two shots that stick
  // must then leave 3, which shows that the cannon was unlocked again.
  session.step();
  screen->AddMovesOrTime(5, 10);
  finishTurn();
  for (int col : {5, 6}) shoot(kRed, {10, col});
  EXPECT_EQ(rules().GetCurrentMoves(), 3);
}

TEST_F(Goals, ALossShakesEveryBubbleOffTheBoard) {
  play({"123", "45"});
  rules().GameIsOver();
  EXPECT_FALSE(dev::canShoot());
  session.wait(4);
  for (const Ball* ball : screen->GetAllBubbles()) EXPECT_LT(ball->GetWorldPosition().y, 0);
}

}  // namespace
