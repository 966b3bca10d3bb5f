/*
 * Each test lays out a small board from a picture, lands chosen shots on it and checks what one
 * kind of special bubble does to the group, the score and the sounds. In a picture a string is a
 * row from the top, a dot is an empty cell, and digits are colours, such as 2 for pink, 3 for
 * light blue and 6 for red. The callback given to play adds the specials to the level, and shoot
 * then plays a turn that the expectations read back. Shots build on one another, so their order
 * within a test matters.
 */
#include <gmock/gmock.h>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "tests/support/PlayedBoard.h"

using namespace puzzle;
using test::Picture;

namespace {

using Special = test::PlayedBoard;

// A pink shot into 1:4 joins the two pink bubbles.
const Picture kPair{"1...22"};
// What is left once a test has cleared the rest: a bubble in the top row, away from the groups
// being shot at.
const Picture kAnchor{"1"};

TEST_F(Special, IceTakesAHitForEachLevel) {
  play({"1..322"}, [](auto& level) {
    // The level setters take the column before the row, whereas at, shoot and addRope take the row
    // first. This is level 2 ice on 0:4.
    level.setIceLevelAt(2, 4, 0);
    level.setIceLevelAt(1, 5, 0);
  });
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), Picture{"1..322"});
  EXPECT_EQ(at(0, 4)->GetIceLevel(), 1);
  EXPECT_EQ(at(0, 5)->GetIceLevel(), 0);
  // Iced bubbles count towards the group and its score, three at 10 each, but the ice takes the
  // hit in their place. On the second shot 0:5 has no ice left and goes, while 0:4 loses its last
  // level and stays.
  EXPECT_EQ(score(), 30);
  EXPECT_EQ(timesHeard("chains"), 1);
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), Picture{"1..32"});
}

TEST_F(Special, AShieldStopsAGroupAndWearsDownUnderLandings) {
  // A shield of strength 2 on cell 0:5, which both landing cells, 1:4 and 1:5, touch.
  play(kPair, [](auto& level) { level.shieldCells.push_back({2, {0, 5}}); });
  shoot(kPink, {1, 4});
  EXPECT_EQ(at(0, 5)->GetShield(), 1);
  EXPECT_EQ(score(), 0);
  shoot(kPink, {1, 5});
  // The second landing takes the shield from 1 to 0 but does not free its bubble for this group.
  // The three others, 0:4, 1:4 and 1:5, pop without it.
  EXPECT_EQ(picture(), Picture{"1....2"});
  EXPECT_EQ(at(0, 5)->GetShield(), 0);
}

TEST_F(Special, ArmourStopsAGroupUntilTwoLandingsHaveSmashedIt) {
  play(kPair, [](auto& level) { level.setShieldAt(5, 0); });
  shoot(kPink, {1, 4});
  EXPECT_EQ(timesHeard("shield_hit"), 1);
  EXPECT_EQ(timesHeard("connect"), 0);
  EXPECT_EQ(score(), 0);
  // The first shot still sits at 1:4, so this one completes a group of three with 0:4 while it
  // smashes the armour on 0:5.
  shoot(kPink, {1, 5});
  EXPECT_EQ(picture(), Picture{"1....2"});
  EXPECT_EQ(screen->GetArmorBubbleManager()->GetArmor(at(0, 5)), 0);
  EXPECT_EQ(timesHeard("shield_smash"), 1);
}

TEST_F(Special, SlimeJoinsAGroupOnlyFromAfar) {
  play({"1..222"}, [](auto& level) { level.setSlimeAt(5, 0); });
  // 1:5 touches the slime on 0:5 directly, so no group forms.
  shoot(kPink, {1, 5});
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(timesHeard("slime_bubble"), 1);
  // 1:2 touches the plain pink bubble at 0:3, and from there the group runs on through 0:4 to the
  // slimed 0:5.
  shoot(kPink, {1, 2});
  EXPECT_EQ(picture(), kAnchor);
}

TEST_F(Special, SnowSavesItsBubbleAndSettlesOnTwoOthers) {
  play({"1..3223", "...33"}, [](auto& level) {
    level.setSpreadingIceAt(4, 0);
    // The doll at 1:4 is also next to the snow on 0:4, but the snow passes it over and settles on
    // 0:3 and 1:3.
    level.setDollbubbleAt(2, 4, 1);
  });
  shoot(kPink, {1, 5});
  EXPECT_EQ(picture(), (Picture{"1..32.3", "...33"}));
  // The saved bubble at 0:4 still scores: three in the group at 10 each, though it stays on the
  // board.
  EXPECT_EQ(score(), 30);
  for (const Ball* ball : screen->GetAllBubbles()) {
    EXPECT_EQ(ball->GetIsSnow(), ball == at(0, 3) || ball == at(1, 3));
  }
}

TEST_F(Special, EachPoolOfWaterGrowsByOneAfterAMissAndAHitDriesIt) {
  play({"13332222.55"}, [](auto& level) {
    for (int col : {4, 5, 10}) level.setSpreadingSeed(Ball::kWater, col, 0);
  });
  const auto wetColumns = [this] {
    std::vector<int> columns;
    for (const Ball* ball : screen->GetSpreadingList()) columns.push_back(ball->GetColumn());
    return columns;
  };
  shoot(kRed, {1, 0});
  // Columns 4 and 5 are one pool and gain 6; column 10 is a pool of its own and gains 9. New water
  // joins the end of the list, so the order matters here.
  EXPECT_THAT(wetColumns(), testing::ElementsAre(4, 5, 10, 6, 9));
  shoot(kPink, {1, 5});
  // The group is 0:4 to 0:7 and the shot. Water saves the bubbles in columns 4 to 6 and dries up,
  // and the dry one in column 7 pops.
  EXPECT_EQ(picture(), (Picture{"1333222..55", "6"}));
  EXPECT_THAT(wetColumns(), testing::ElementsAre(10, 9));
  EXPECT_EQ(timesHeard("water_splash"), 1);
}

TEST_F(Special, WaterAboveTheScreenStaysAsItIs) {
  // Twenty rows put the top row, where the water is, above the visible part of the board.
  play(Picture(20, "11"), [](auto& level) { level.setSpreadingSeed(Ball::kWater, 0, 0); });
  shoot(kRed, {19, 2});
  EXPECT_EQ(screen->GetSpreadingList().size(), 1u);
}

TEST_F(Special, TwoCandiesAndTheirPopLightTheFireball) {
  play(kPair, [](auto& level) {
    for (int col : {4, 5}) level.setCandyAt(col, 0);
  });
  shoot(kPink, {1, 4});
  EXPECT_EQ(score(), 30);
  session.wait(1);
  EXPECT_TRUE(screen->HasFireballLantern());
}

TEST_F(Special, ACloudCarriesBubblesUntilAShotBurnsIt) {
  // The empty second row cuts the cloud at 2:5 off from the top, so nothing but the cloud holds
  // itself and the bubble at 2:4.
  play({"1", "", "....3C"});
  EXPECT_EQ(rules().CheckIfLowInitRows().normal, 3);
  shoot(kRed, {3, 5});
  EXPECT_EQ(picture(), kAnchor);
  EXPECT_EQ(score(), 200);
  EXPECT_EQ(timesHeard("cloud_hit"), 1);
}

TEST_F(Special, ACloudWithNothingLeftToCarryFalls) {
  play({"1", "", "...C22"});
  shoot(kPink, {3, 5});
  EXPECT_EQ(picture(), kAnchor);
  // 30 for the three pink bubbles and 100 more when the cloud falls.
  EXPECT_EQ(score(), 130);
}

TEST_F(Special, ABlackHoleSwallowsAShotThatWouldHavePopped) {
  play({"1..22H"});
  // 1:4 touches both 0:4, which would complete a pink group, and the hole at 0:5. The hole wins,
  // and the move is spent all the same.
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), Picture{"1..22H"});
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
  EXPECT_EQ(timesHeard("connect"), 0);
  EXPECT_EQ(score(), 0);
  // The cell still has its ball object after the shot is gone, and that must be back in place and
  // at full size.
  EXPECT_EQ(at(1, 4)->GetPosition(), BoardProtocol::GetBallPosAt(1, 4));
  EXPECT_EQ(at(1, 4)->GetSprite()->getScale(), at(1, 4)->GetBaseScale());
}

TEST_F(Special, ATurretShootsDownItsOwnColourAndThatCountsAsAMiss) {
  play({"1....3..22"}, [](auto& level) { level.setTurretAt(2, 5, 0); });
  shoot(kPink, {1, 8});
  // With the pop just made, this brings the run to six.
  for (int i = 0; i < 5; ++i) rules().incBurstCounter();
  // This shot ends at no cell of the board, so it is loaded, fired and finished step by step
  // instead of being given a target.
  load(kLightBlue);
  fire(0);
  finishTurn();
  EXPECT_EQ(picture().size(), 1u);
  EXPECT_EQ(timesHeard("turret_fire"), 1);
  EXPECT_EQ(score(), 30);
  // The previous shot's group must not be taken for this one's, which would have been the seventh pop in a
  // row.
  EXPECT_FALSE(screen->HasFireballLantern());

  // Fixes the turret's colour, so that a red shot is sure to differ from it and to land.
  at(0, 5)->SetColor(kLightBlue);
  shoot(kRed, {1, 5});
  EXPECT_EQ(picture(), (Picture{"1....3", ".....6"}));
}

TEST_F(Special, AWingedBubbleFliesToAPerchWithItsDoll) {
  // Popping the pink pair leaves 1:3 without a neighbour, and this is the bubble that has both the
  // wings and the doll.
  play({"1...22", "...3"}, [](auto& level) {
    level.setWingedAt(3, 1);
    level.setDollbubbleAt(2, 3, 1);
  });
  shoot(kPink, {1, 4});
  EXPECT_EQ(rules().GetActiveGravityCount(), 1);
  session.wait(1);
  EXPECT_EQ(rules().GetActiveGravityCount(), 0);
  // It ends at 0:1 beside the anchor. The colour, the doll and the resting state must all have
  // moved to the new cell, and the flight adds nothing to the 30 for the pop.
  EXPECT_EQ(picture(), Picture{"13"});
  EXPECT_EQ(at(0, 1)->GetPosition(), BoardProtocol::GetBallPosAt(0, 1));
  EXPECT_FALSE(at(0, 1)->GetIsGravity());
  EXPECT_TRUE(screen->GetDollsBubbleManager()->isDoll(at(0, 1)));
  EXPECT_EQ(score(), 30);
}

TEST_F(Special, ACountingBubbleTurnsToStone) {
  play({"1...3"}, [](auto& level) { level.setTurnBaseAt(2, 4, 0); });
  // Both shots land apart from the counter and from each other, so they do nothing but use up its
  // two turns.
  shoot(kRed, {0, 7});
  EXPECT_EQ(at(0, 4)->GetColor(), kLightBlue);
  shoot(kRed, {0, 9});
  EXPECT_EQ(at(0, 4)->GetColor(), kStone);
  EXPECT_EQ(score(), 0);
}

TEST_F(Special, ARopeHoldsALooseDollUntilItsOtherEndPops) {
  play({"1...22..44", "...3"}, [](auto& level) {
    // The rope runs from the doll's cell, 1:3, to 0:8 in the yellow pair. Popping the pink pair
    // takes away the doll's other support.
    level.addRope(1, 3, 0, 8);
    level.setDollbubbleAt(2, 3, 1);
  });
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), Picture{"1.......44"});
  EXPECT_EQ(screen->GetRopeManager()->GetDanglingBubbles().size(), 1u);
  EXPECT_EQ(screen->GetDollsBubbleManager()->getAllDolls(), 1);
  EXPECT_EQ(score(), 30);
  shoot(kYellow, {1, 8});
  EXPECT_EQ(screen->GetDollsBubbleManager()->getAllDolls(), 0);
  EXPECT_EQ(screen->GetTotalBubbles(kLightBlue), 0);
}

TEST_F(Special, ARopeWithBothEndsOnOneBubbleFallsWithIt) {
  play({"1...22", "...3"}, [](auto& level) { level.addRope(1, 3, 1, 3); });
  // Fetched before the shot, because the lookup goes through the bubble at 1:3, which is about to
  // leave the board.
  BallRope* rope = screen->GetRopeManager()->GetRopesForBall(at(1, 3)).front();
  shoot(kPink, {1, 4});
  EXPECT_EQ(picture(), kAnchor);
  EXPECT_TRUE(rope->IsFullyReleased());
  EXPECT_THAT(screen->GetRopeManager()->GetDanglingBubbles(), testing::IsEmpty());
  EXPECT_EQ(screen->GetTotalBubbles(kLightBlue), 0);
  // It is freed twice over, by its second entry and by the fall, and must still be deleted once.
  session.wait(31);
  EXPECT_EQ(screen->GetWorld()->GetJointCount(), 0);
}

TEST_F(Special, ABombBubbleBlastsItsNeighboursForMoreTheLaterItPops) {
  play({"1.9722"});
  at(0, 4)->SetIsBomb(true);
  shoot(kPink, {1, 5});
  EXPECT_EQ(picture(), Picture{"1.9"});
  // The bomb at 0:4 is the third to pop. The shot and 0:5 give 10 each; the bomb and the neighbour
  // it blasts at 0:3 give three times 10 each, 80 in all.
  EXPECT_EQ(score(), 10 + 10 + 2 * 3 * 10);
}

TEST_F(Special, MiniBombsGoOffBesideAPopAndSetOffOneAnother) {
  play({"1...2233333"}, [](auto& level) {
    for (int col : {6, 8}) level.setBombAt(col, 0);
  });
  shoot(kPink, {1, 4});
  // The pop at 0:5 sets off the bomb in column 6, which sets off the one in column 8. Column 10 is
  // beyond their reach.
  EXPECT_EQ(picture(), Picture{"1.........3"});
  EXPECT_EQ(timesHeard("seismic_bubble"), 1);
  EXPECT_GT(score(), 30);
}

TEST_F(Special, AColouringBombPaintsTwoRingsInTheShotsColour) {
  play({"1.33333373"}, [](auto& level) { level.setColoringBombAt(6, 0); });
  shoot(kRed, {1, 5});
  // Two rings around column 6 span columns 4 to 8, but the 7 in column 8 keeps its colour. The red
  // bubbles now touching the shot do not pop.
  EXPECT_EQ(picture(), (Picture{"1.33666673", ".....6"}));
  EXPECT_FALSE(at(0, 6)->GetIsColoringBomb());
  EXPECT_EQ(score(), 0);
}

TEST_F(Special, ARandomiserRedealsTwoRingsAndGoes) {
  play({"13452266666", "......66666", ".......6666"}, [](auto& level) { level.setRandomizerAt(6, 0); });
  shoot(kPink, {1, 4});
  EXPECT_TRUE(at(0, 6)->IsEmpty());
  EXPECT_THAT(picture()[0], testing::MatchesRegex("1345...[1-6][1-6]66"));
  // Of the 14 red bubbles the randomiser's own is gone, which leaves 13, so a lower count proves
  // that some were dealt another colour.
  EXPECT_LT(screen->GetTotalBubbles(kRed), 13);
  EXPECT_EQ(timesHeard("random_mine"), 1);
}

TEST_F(Special, AGiftIsFoundByDroppingItButNotWhenAWinDropsTheBoard) {
  play({"G.22.33", ".G"});
  // The gift at 1:1 hangs from 0:2 and drops with this pop. The one at 0:0 stays until the win
  // clears the board.
  shoot(kPink, {1, 2});
  EXPECT_EQ(screen->giftsFound, 1);
  shoot(kLightBlue, {1, 5});
  EXPECT_TRUE(screen->IsLevelWon());
  EXPECT_EQ(screen->giftsFound, 1);
}

}  // namespace
