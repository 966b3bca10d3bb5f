/*
 * Follows an ordinary shot from the aim to the refilled cannon: the traced path, the landing, the
 * pop, the fall, the scroll and the next bubble. The first two tests check geometry alone, over
 * every cell or angle of interest. The others use the PlayedBoard fixture, either with shoot for a
 * whole turn, or with load, fireAt and waitUntil to stop in the middle of one. The last two cut a
 * turn short and check that nothing of it acts later.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "tests/support/PlayedBoard.h"
#include "tools/dev/Inspect.h"

using namespace engine;
using namespace puzzle;
using test::Picture;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;

namespace {

using Shot = test::PlayedBoard;

// Distance on a hexagonal grid whose odd rows are shifted half a cell to the right. The slant
// removes that shift: from {0, 0} to {2, 1} it stays 0, so the distance is 2 rows. Row & 1 is 1
// for row -1 too, which keeps the halving exact above the top row.
int stepsBetween(Cell a, Cell b) {
  const auto slant = [](Cell cell) { return cell.col - (cell.row - (cell.row & 1)) / 2; };
  const int down = b.row - a.row;
  const int across = slant(b) - slant(a);
  return std::max({std::abs(down), std::abs(across), std::abs(down + across)});
}

TEST(Neighbours, AreEveryCellWithinTheRadiusOnceAlsoAboveTheTopRow) {
  for (Cell center : {Cell{0, 0}, Cell{1, 10}, Cell{6, 5}, Cell{7, 5}}) {
    for (int radius = 1; radius <= 4; ++radius) {
      const auto cells = BaseBubblesMode::GetCloseBubblesIndices(center.row, center.col, radius);
      // Ring k has 6k cells, so radius 4 gives 6 + 12 + 18 + 24 = 60. The right number, no
      // duplicates and the right distances together leave only the exact set.
      EXPECT_EQ(cells.size(), 3u * radius * (radius + 1));
      EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
      for (Cell cell : cells)
        EXPECT_THAT(stepsBetween(center, cell), AllOf(testing::Ge(1), testing::Le(radius)));
    }
  }
}

TEST_F(Shot, EveryAngleEndsWithinAFewBouncesInAFreeCellOrBelowTheCannon) {
  const Picture full(9, "12345612345");
  const Picture shaft(20, "1");  // Scrolled, and open to the ceiling.
  for (const Picture& board : {Picture{}, full, shaft}) {
    play(board);
    // TracePath leaves its result in this shared object, so the reference shows the latest path
    // and must be read before the next one is traced.
    const SharedMembers& result = *SharedMembers::getInstance();
    const Vec2 muzzle = screen->GetBubblesNode()->convertToNodeSpace(screen->GetCannonPosition());
    for (float offset : {0.f, 1.f}) {
      // Counts in whole hundredths of a degree, so that no rounding error builds up over the
      // sweep.
      for (int hundredths = -6499; hundredths <= 6499; ++hundredths) {
        const auto path =
            BubblesAlgorithm::TracePath(screen, nullptr, hundredths / 100.0, muzzle + Vec2(offset, 0));
        const Ball* landing = screen->GetBubbleAtIndex(result.landingCell);
        ASSERT_LE(path.size(), 11u) << hundredths;
        ASSERT_TRUE(!landing || landing->IsEmpty()) << hundredths;
        const auto hangsFrom = [&](Cell cell) {
          return at(cell.row, cell.col) && !at(cell.row, cell.col)->IsEmpty();
        };
        ASSERT_TRUE(result.pathBelowCannon || result.landingCell.row == 0 ||
                    std::ranges::any_of(BaseBubblesMode::touchingCells(result.landingCell), hangsFrom))
            << hundredths;
      }
    }
  }
}

TEST_F(Shot, SticksWhereItLandsAndTheQueueMovesUp) {
  play({"1....2"});
  screen->GetNextBall()->SetColor(kDarkBlue);
  load(kPink);
  fire(0);
  EXPECT_TRUE(rules().GetIfTouched());
  // A tap during the flight must do nothing; the single move spent and the single sound below
  // prove it.
  session.tap(Vec2(100, 800));
  finishTurn();

  EXPECT_EQ(picture(), (Picture{"1....2", ".....2"}));
  EXPECT_EQ(at(1, 5)->GetPosition(), BoardProtocol::GetBallPosAt(1, 5));
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(screen->GetMyBall()->GetColor(), kDarkBlue);
  EXPECT_EQ(screen->GetMyBall()->GetPosition(), screen->GetCannonPosition());
  EXPECT_EQ(timesHeard("connect"), 1);
}

TEST_F(Shot, APoppedBubbleIsDrawnUntilItsPopIs) {
  play({"1...22"});
  // A reference to the live list, while atRest keeps the count from before the shot. When the
  // cell's own sprite goes blank, something extra must be there to draw the pop.
  const auto& onBoard = screen->GetBubblesNode()->getChildren();
  const size_t atRest = onBoard.size();
  load(kPink);
  fireAt({1, 4});
  const Rect blank = Ball::GetAnimationAtlas(kEmpty)->getRect();
  ASSERT_TRUE(session.waitUntil([&] { return at(0, 4)->GetSprite()->getTextureRect() == blank; }));
  EXPECT_GT(onBoard.size(), atRest);
}

TEST_F(Shot, TheNextBubbleGrowsToFullSizeEvenWhenABoostInterruptsIt) {
  play(Picture(10, ".....1"));
  const Ball* shooter = screen->GetMyBall();
  load(kPink);
  fireAt({10, 5});
  ASSERT_TRUE(session.waitUntil([&] { return shooter->GetSprite()->isVisible(); }));
  // It first appears as small as in the next place and grows from there. Arming the bomb breaks
  // off the growth, and must leave the full scale at once.
  EXPECT_FLOAT_EQ(shooter->GetSprite()->getScale(), screen->GetNextBall()->GetBaseScale());
  arm(&ArcadeBubblesMode::setBomb);
  EXPECT_FLOAT_EQ(shooter->GetSprite()->getScale(), shooter->GetBaseScale());
}

TEST_F(Shot, AColourThatHasLeftTheBoardIsNotDealt) {
  play({"1...22"});
  screen->GetNextBall()->SetColor(kPink);
  shoot(kPink, {1, 4});
  EXPECT_EQ(screen->GetMyBall()->GetColor(), kDarkBlue);
}

TEST_F(Shot, TheCannonFiresOnlyWithinItsLimit) {
  play({"1"});
  const Vec2 cannon = screen->GetCannonPosition();
  // 24.9 degrees above the horizontal is 65.1 from the vertical, just too far; the 64.9 fired
  // below is just inside.
  for (Vec2 touch : {cannon + Vec2::fromAngle(toRadians(24.9f)) * 340, cannon - Vec2(0, 150), Vec2(2, 2)}) {
    session.tap(touch);
    EXPECT_TRUE(dev::canShoot());
  }
  EXPECT_LT(screen->GetCannonRotation(), 0);
  fire(64.9f);
  finishTurn();
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
}

TEST_F(Shot, PopsItsGroupAndDropsWhatHungFromIt) {
  struct Case {
    Picture before;
    Cell landing;
    Picture after;
    int score;
  };
  // An 8 joins the pink group and a 7 does not, so in the fourth case the shot finds only one
  // partner and sticks. Four popped bubbles earn 50, and three fallers add 100 each. In the last
  // case the lower row still hangs from the 1s by its left end, so nothing falls.
  const Case cases[] = {
      {{"1...22"}, {1, 4}, {"1"}, 30},
      {{"1..22222"}, {1, 4}, {"1"}, 10 + 10 + 10 + 20 + 30 + 40},
      {{"1..228"}, {1, 5}, {"1"}, 50},
      {{"1..272"}, {1, 5}, {"1..272", ".....2"}, 0},
      {{"1..222", "..39", "..7"}, {1, 5}, {"1"}, 50 + 300},
      {{"11.222", ".339"}, {1, 5}, {"11", ".339"}, 50},
  };
  for (const Case& c : cases) {
    play(c.before);
    shoot(kPink, c.landing);
    EXPECT_EQ(picture(), c.after);
    EXPECT_EQ(score(), c.score) << c.before[0];
  }
}

TEST_F(Shot, ATwoColouredBubbleJoinsAGroupOfEither) {
  for (int color : {kPink, kRed}) {
    play({"1...22"}, [](auto& level) {
      for (int col : {4, 5}) level.setSecondaryColorAt(kRed, col, 0);
    });
    shoot(color, {1, 4});
    EXPECT_EQ(picture(), Picture{"1"});
  }
}

TEST_F(Shot, FallersDropOutOfTheScreenAndAComboIsToldTwice) {
  play({"1..222", "..333"});
  load(kPink);
  fireAt({1, 5});
  ASSERT_TRUE(session.waitUntil([this] { return score() > 300; }));
  // The first child of the upper node holds the moving bubbles; the invisible ones are not in use.
  const auto fallers = [this] {
    std::vector<float> heights;
    for (const auto& sprite : screen->GetBubblesUpperNode()->getChildren()[0]->getChildren()) {
      if (sprite->isVisible()) heights.push_back(sprite->getPositionY());
    }
    return heights;
  };
  const float start = BoardProtocol::GetBallPosAt(1, 0).y;
  EXPECT_THAT(fallers(), AllOf(testing::SizeIs(3), Each(testing::FloatNear(start, 20))));
  session.wait(0.5f);
  EXPECT_THAT(fallers(), AllOf(testing::SizeIs(3), Each(testing::Lt(start - 100))));
  session.wait(3);
  EXPECT_THAT(fallers(), testing::IsEmpty());
  EXPECT_THAT(screen->combos, ElementsAre(3, 3));
}

TEST_F(Shot, TheBoardScrollsToKeepNineRowsInView) {
  Picture column(12, ".....1");
  column[10] = column[11] = ".....2";
  play(column);
  const float rowHeight = kRowSpacing * ballWidth();
  // The red shot sticks in row 11, so there are 12 rows, 3 more than fit. The pink one then pops
  // the two below row 9, the red bubble loses its hold and falls, and 10 rows remain, 1 too many.
  shoot(kRed, {11, 4});
  EXPECT_NEAR(screen->GetBubblesNode()->getPositionY(), 3 * rowHeight, 0.01);
  shoot(kPink, {12, 6});
  EXPECT_NEAR(screen->GetBubblesNode()->getPositionY(), 1 * rowHeight, 0.01);
}

TEST_F(Shot, OneThatComesBackDownPopsAndKeepsTheStreak) {
  const Picture shaft(20, "1");
  play(shaft);
  // Six counts here and one after the shot make the seven that light the lantern, so the shot
  // between them cannot have reset the count.
  for (int i = 0; i < 6; ++i) rules().incBurstCounter();
  fire(0);
  finishTurn();
  EXPECT_EQ(picture(), shaft);
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
  rules().incBurstCounter();
  EXPECT_TRUE(screen->HasFireballLantern());
}

TEST_F(Shot, TheStepsOfDeletedRulesDoNothingThoughTheirNodesRunOn) {
  play({"1...22"});
  load(kRed);
  RandomLevelInitializer level;
  // A second set of rules on the same screen, in an optional so that it can be destroyed in
  // mid-shot. The bubble still ends up in its cell, but the landing sound and the refilling of the
  // cannon belong to the deleted rules and must not happen.
  std::optional<BaseBubblesMode> doomed(std::in_place, screen, &level);
  doomed->OnFingerUp(screen->GetMyBall());
  doomed.reset();
  session.wait(2);
  EXPECT_EQ(picture(), (Picture{"1...22", ".....6"}));
  EXPECT_EQ(timesHeard("connect"), 0);
  EXPECT_FALSE(screen->GetMyBall()->GetSprite()->isVisible());
}

TEST_F(Shot, AReplayAtAnyMomentOfATurnLeavesNothingOfItBehind) {
  // Steps of 7 frames try 28 moments of the turn, from the shot itself to the pop and the fall of
  // the doll.
  for (int frames = 0; frames < 190; frames += 7) {
    const Picture board{"....22", "...3"};
    play(board, [](auto& level) { level.setDollbubbleAt(2, 3, 1); });
    load(kPink);
    fireAt({1, 4});
    for (int i = 0; i < frames; ++i) session.step();
    screen->newGameButtonClicked();
    EXPECT_TRUE(
        std::ranges::none_of(screen->getChildren(), [](Node* node) { return node->getName() == "key.png"; }));
    // Long enough for any leftover step of the old turn to run and spoil the new board.
    session.wait(6);
    ASSERT_TRUE(dev::canShoot()) << frames;
    EXPECT_EQ(picture(), board);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(rules().GetCurrentMoves(), kMoves);
    EXPECT_THAT(screen->endings, testing::IsEmpty());
  }
}

}  // namespace
