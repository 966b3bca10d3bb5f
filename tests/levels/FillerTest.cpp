/*
 * Builds boards from level definitions and checks which cells get which bubbles and extras. play()
 * takes the rows of a picture and a function that sets up the level; the tests then look at the
 * bubbles, their picture and the managers. Setters such as setIceLevelAt() take the column before
 * the row, whereas at() takes the row first.
 */
#include <gmock/gmock.h>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "tests/support/PlayedBoard.h"

using namespace puzzle;
using test::Picture;

namespace {

using Filler = test::PlayedBoard;

TEST_F(Filler, FixedCellsStandInARandomFillOfTheListedColours) {
  play({}, [](auto& level) {
    level.rows = 10;
    level.colors = {1, 4};
    level.secondaryColorPercent = 100;
    for (int col = 0; col < 11; ++col) {
      level.setColorAt(col < 3 ? kEmpty : kRed, col, 9);
      level.setRandomColorGroupAt(7, col, 0);
    }
  });
  const Picture board = picture();
  ASSERT_EQ(board.size(), 10u);
  // All of row 0 is in one random group, so it gets a single colour, either of the two listed; the
  // picture shows colour 1 as 2 and colour 4 as 5.
  EXPECT_THAT(board[0], testing::AnyOf("22222222222", "55555555555"));
  EXPECT_EQ(board[9], "...66666666");

  std::map<std::pair<int, int>, int> kinds;
  for (const Ball* ball : screen->GetAllBubbles()) ++kinds[{ball->GetColor(), ball->GetSecondaryColor()}];
  using testing::Key;
  using testing::Pair;
  // Just the kinds are compared, not how often they occur. Pink and green both also appear without
  // a second colour, and row 0 can account for one of them at most.
  EXPECT_THAT(kinds, testing::ElementsAre(Key(Pair(kPink, kEmpty)), Key(Pair(kPink, kGreen)),
                                          Key(Pair(kGreen, kEmpty)), Key(Pair(kGreen, kPink)),
                                          Key(Pair(kRed, kEmpty))));
}

TEST_F(Filler, OneColourGivesNoSecondOneEvenWhenListedTwice) {
  play({}, [](auto& level) {
    level.rows = 3;
    level.colors = {4, 4};
    level.secondaryColorPercent = 100;
  });
  EXPECT_EQ(screen->GetColorCensus(), (std::map<int, int>{{kGreen, 33}}));
}

TEST_F(Filler, RandomSlimeAndSnowSpareWhatCannotCarryThem) {
  play({"11111777779", "11111111111"}, [](auto& level) {
    level.slimePercent = level.snowPercent = 2000;
    level.setIceLevelAt(2, 0, 0);
    level.setDollbubbleAt(2, 1, 0);
  });
  for (const Ball* ball : screen->GetAllBubbles()) {
    // The doll at (0, 1) takes neither, and the iced bubble at (0, 0) takes snow but no slime.
    const bool bare = ball->GetColor() == kDarkBlue && ball != at(0, 1);
    EXPECT_EQ(ball->GetIsSnow(), bare);
    EXPECT_EQ(ball->GetIsSlime(), bare && ball != at(0, 0));
  }
}

TEST_F(Filler, EachListReachesOnlyTheBubblesThatCanTakeIt) {
  play({"1797.A1111"}, [](auto& level) {
    for (int col : {0, 1, 2, 4}) {
      level.setIceLevelAt(1, col, 0);
      level.setShieldAt(col, 0);
      level.setSpreadingSeed(Ball::kWater, col, 0);
    }
    for (int col : {0, 5}) level.setAvatarAt("friend.png", col, 0);
    for (int col : {0, 6}) level.setTurnBaseAt(3, col, 0);
    // One bubble, one gap and one cell outside the board; the first alone becomes a doll.
    for (Cell cell : {Cell{0, 3}, Cell{0, 4}, Cell{5, 5}}) level.setDollbubbleAt(2, cell.col, cell.row);
    level.addRope(0, 6, 0, 7);
    // Column 4 is empty, so this rope is not tied.
    level.addRope(0, 6, 0, 4);
    level.setBombAt(8, 0);
    level.setHintAt(9, 0);
    level.setTransparentAt(2, 1);
  });
  // The bomb replaces the bubble in column 8, and the transparent one stands in row 1, where the
  // picture had none.
  EXPECT_EQ(picture(), (Picture{"1797.A1191", "..C"}));
  EXPECT_EQ(screen->GetIceList(), (BallList{at(0, 0), at(0, 1)}));
  EXPECT_EQ(screen->GetSpreadingList(), BallList{at(0, 0)});
  EXPECT_EQ(screen->GetArmorBubbleManager()->GetArmor(at(0, 0)), 2);
  EXPECT_EQ(screen->GetArmorBubbleManager()->GetArmor(at(0, 1)), 0);
  EXPECT_EQ(at(0, 0)->GetAvatarFrameName(), "");
  EXPECT_EQ(at(0, 5)->GetAvatarFrameName(), "friend.png");
  EXPECT_EQ(screen->GetTurnBubbleManager()->GetTurnsLeft(at(0, 0)), 4);
  EXPECT_EQ(screen->GetTurnBubbleManager()->GetTurnsLeft(at(0, 6)), 3);
  EXPECT_EQ(screen->GetDollsBubbleManager()->getAllDolls(), 1);
  EXPECT_EQ(screen->GetRopeManager()->GetRopesForBall(at(0, 6)).size(), 1u);
  EXPECT_TRUE(at(0, 9)->GetIsHint());
}

}  // namespace
