/*
 * Armour, dolls, turn counters and ropes are each kept by a manager outside the bubble, and these
 * tests check that such extras follow a bubble as it moves, pops or falls. A move is played as the
 * game's parts see it: the look is copied to another bubble, and the old cell is emptied
 * afterwards. The rope tests add physics, so they let the session run and then compare positions,
 * lent bubbles and body counts. Effects heard by the fixture show how often something really
 * happened.
 */
#include <algorithm>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/screen/FallingPool.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "tests/gameplay/board/BareBoard.h"

namespace puzzle {
namespace {

using Managers = test::BareBoard;

int visibleShields(const Ball* ball) {
  // Shields are told from the sprite's other children by a tag above zero, and hidden ones are not
  // counted.
  const auto isShield = [](const engine::Node* child) { return child->getTag() > 0 && child->isVisible(); };
  return static_cast<int>(std::ranges::count_if(ball->GetSprite()->getChildren(), isShield));
}

TEST_F(Managers, ArmourWearsDownAndFollowsItsBubble) {
  start({"1201"});
  ArmorBubbleManager& armor = *screen->GetArmorBubbleManager();
  armor.addArmorBubble(at(0, 0), 2);
  // Whole armour draws both shields, the broken one hidden under the intact one; broken armour only its own.
  EXPECT_EQ(visibleShields(at(0, 0)), 2);
  armor.addArmorBubble(at(0, 3), 1);
  EXPECT_EQ(visibleShields(at(0, 3)), 1);
  // Reducing the armour of a bubble that has none must not give it any.
  armor.ReduceArmorTo(at(0, 1), 2);
  EXPECT_EQ(armor.GetArmor(at(0, 1)), 0);
  // The level asked for is held between 0 and 2, so -3 gives 0 and 7 gives 2. The shield count is
  // compared with a truth value, so exactly one shield shows at any level above zero, even at 2,
  // unlike in the fresh armour above.
  for (const auto& [asked, level] : {std::pair{1, 1}, {-3, 0}, {7, 2}}) {
    armor.ReduceArmorTo(at(0, 0), asked);
    EXPECT_EQ(armor.GetArmor(at(0, 0)), level);
    EXPECT_EQ(visibleShields(at(0, 0)), level > 0);
  }

  at(0, 2)->copyVisualFrom(at(0, 0));
  at(0, 0)->setNone();
  EXPECT_EQ(armor.GetArmor(at(0, 0)), 0);
  EXPECT_EQ(visibleShields(at(0, 0)), 0);
  EXPECT_EQ(armor.GetArmor(at(0, 2)), 2);
  EXPECT_EQ(visibleShields(at(0, 2)), 1);
  armor.ReduceArmorTo(at(0, 2), 0);
  EXPECT_EQ(visibleShields(at(0, 2)), 0);
}

TEST_F(Managers, ADollMovesWithItsBubbleAndIsFreedOnce) {
  start({"120"});
  DollsBubbleManager& dolls = *screen->GetDollsBubbleManager();
  dolls.addDollbuble(at(0, 0));
  dolls.addDollbuble(at(0, 1));
  // The reference keeps the sprite alive after the doll is freed, so that its parent can still be
  // asked for.
  const engine::RefPtr<engine::Sprite> key = dolls.GetBaby(at(0, 0));

  // The manager is told of the move while the old cell still has its look. Emptying that cell
  // afterwards must not free the doll, which now belongs to the other bubble.
  at(0, 2)->copyVisualFrom(at(0, 0));
  screen->movedBubbles(at(0, 2));
  at(0, 0)->setNone();
  EXPECT_FALSE(dolls.isDoll(at(0, 0)));
  EXPECT_EQ(key->getParent(), at(0, 2)->GetSprite());

  // The second explosion hits a bubble whose doll is already gone: the count drops from two to one
  // only once, and one sound is heard.
  screen->explodeBubble(at(0, 2));
  screen->explodeBubble(at(0, 2));
  EXPECT_EQ(dolls.getAllDolls(), 1);
  EXPECT_EQ(key->getParent(), nullptr);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Managers, CountersRunOnlyInViewAndWithoutArmourAndEndInStone) {
  // Fifteen rows are more than the view shows, so the top row is out of sight while the last is in
  // it. The turn taken before any counter exists must be silent.
  start(std::vector<std::string>(15, "123"));
  TurnBubbleManager& turns = *screen->GetTurnBubbleManager();
  screen->SetCurrentBallCalled();
  EXPECT_TRUE(heard.empty());

  Ball *hidden = at(0, 0), *plain = at(14, 0), *armored = at(14, 1), *popped = at(14, 2);
  for (Ball* ball : {hidden, plain, armored, popped}) turns.addTurnBubble(ball, 2);
  screen->GetArmorBubbleManager()->addArmorBubble(armored, 1);
  // Popping has to end the counter too. Otherwise the emptied bubble would turn to stone two turns
  // later, which the colour check below would notice.
  screen->explodeBubble(popped);
  EXPECT_EQ(screen->getBallFromUID(popped->GetUID()), nullptr);

  // The first turn takes the visible, unarmoured counter from 2 to 1 with the number sound, and
  // the second turns it to stone with the stone sound. The hidden and the armoured ones stay at 2
  // throughout.
  screen->SetCurrentBallCalled();
  EXPECT_EQ(turns.GetTurnsLeft(plain), 1);
  screen->SetCurrentBallCalled();
  EXPECT_EQ(plain->GetColor(), kStone);
  EXPECT_FALSE(turns.isTurnBubble(plain));
  EXPECT_EQ(popped->GetColor(), kLightBlue);
  EXPECT_EQ(turns.GetTurnsLeft(hidden), 2);
  EXPECT_EQ(turns.GetTurnsLeft(armored), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"sounds_ogg/number_bubble.ogg", "sounds_ogg/stone_form.ogg"}));
}

TEST_F(Managers, ACounterAtZeroWaitsUntilItCountsToTurnToStone) {
  start(std::vector<std::string>(15, "123"));
  TurnBubbleManager& turns = *screen->GetTurnBubbleManager();
  ArmorBubbleManager& armor = *screen->GetArmorBubbleManager();
  Ball* armored = at(14, 1);
  armor.addArmorBubble(armored, 1);
  // The counter is already at zero, but the armour keeps it from counting, so the turn leaves it
  // alone. Once the armour is off, it is the next turn that makes the stone, not the loss of the
  // armour.
  turns.addTurnBubble(armored, 0);

  screen->SetCurrentBallCalled();
  EXPECT_TRUE(turns.isTurnBubble(armored));
  armor.ReduceArmorTo(armored, 0);
  screen->SetCurrentBallCalled();
  EXPECT_FALSE(turns.isTurnBubble(armored));
  EXPECT_EQ(armored->GetColor(), kStone);
}

class Ropes : public test::BareBoard {
 protected:
  BallRope* tie(Ball* a, Ball* b) {
    // Physics is settled before the rope is handed out, so that tests start from a rope at rest.
    // The newest rope of a bubble is the last in its list.
    ropes().addRope(a, b);
    screen->settlePhysics();
    return ropes().GetRopesForBall(a).back();
  }

  Ball* dangle(Ball* ball) {
    // This plays a bubble losing its hold. The manager names the rope that will keep it, a pooled
    // bubble takes over the look, and the rope carries that one. The cell is emptied last, because
    // the copy still reads from it. The bubble must have a rope that holds, or there is nothing to
    // carry the load.
    BallRope* rope = ropes().BallShouldFall(ball);
    Ball* faller = borrowFaller();
    faller->copyVisualFrom(ball);
    rope->Carry(faller);
    ball->setNone();
    return faller;
  }

  BallRopeManager& ropes() { return *screen->GetRopeManager(); }
};

TEST_F(Ropes, ALooseBubbleDanglesBelowTheOtherEndOfAScrolledBoard) {
  start(std::vector<std::string>(14, "1111111"));
  at(10, 5)->SetColor(kRed);
  const BallRope* rope = tie(at(10, 2), at(10, 5));
  EXPECT_EQ(rope->GetSegmentCount(), 8);

  // After ten seconds the swing should have died down, with the load straight below the other end
  // by about four bubble widths, give or take one.
  const Ball* load = dangle(at(10, 5));
  session.wait(10);
  const engine::Vec2 hang = load->GetWorldPosition() - at(10, 2)->GetWorldPosition();
  EXPECT_NEAR(hang.x, 0, ballWidth());
  EXPECT_NEAR(hang.y, -4 * ballWidth(), ballWidth());
  // The cell itself is empty by now, so the one red bubble still counted is the load on the rope.
  EXPECT_EQ(screen->GetTotalBubbles(kRed), 1);
  EXPECT_EQ(screen->GetFallingPool()->getLentCount(), 1);
}

TEST_F(Ropes, PoppingTheAnchorDropsTheLoadFreesItsDollAndInTimeDeletesTheRope) {
  start({"1116"});
  // The number of bodies before the rope exists is what the world must return to once the rope has
  // been deleted.
  const int bodies = screen->GetWorld()->GetBodyCount();
  screen->GetDollsBubbleManager()->addDollbuble(at(0, 3));
  tie(at(0, 0), at(0, 3));
  dangle(at(0, 3));
  session.wait(1);

  ropes().BallRemoved(at(0, 0));
  // The bubble's list keeps its entry but with null in it, so whoever walks such a list has to
  // expect empty places.
  EXPECT_EQ(ropes().GetRopesForBall(at(0, 0)), std::vector<BallRope*>{nullptr});
  EXPECT_EQ(screen->GetDollsBubbleManager()->getAllDolls(), 0);
  EXPECT_EQ(screen->GetTotalBubbles(kRed), 0);
  // The load and the rope do not go at once, so the wait is long enough for both to be given up
  // before the pool and the world are counted.
  session.wait(31);
  EXPECT_EQ(screen->GetFallingPool()->getLentCount(), 0);
  EXPECT_EQ(screen->GetWorld()->GetBodyCount(), bodies);
  EXPECT_EQ(screen->GetWorld()->GetJointCount(), 0);
}

TEST_F(Ropes, ADanglingBubbleIsDrawnOnItsTieAsItSwingsAndOnceItFalls) {
  start({"1111116"});
  BallRope* rope = tie(at(0, 0), at(0, 6));
  const Ball* load = dangle(at(0, 6));
  const auto onItsTie = [&] {
    // The sprite may be at most half a point from the rope's tie, which is checked after every
    // single frame because a lag of one frame would be visible.
    const engine::Vec2 apart = load->GetSprite()->getPosition() - rope->GetTieB()->getPosition();
    return apart.length() < 0.5f;
  };
  float travel = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const engine::Vec2 before = rope->GetTieB()->getPosition();
    session.step();
    travel += (rope->GetTieB()->getPosition() - before).length();
    ASSERT_TRUE(onItsTie()) << frame;
  }
  // Or the check above would prove nothing.
  EXPECT_GT(travel, ballWidth());

  // The tie has to stay on the bubble after the anchor is gone and both fall.
  ropes().BallRemoved(at(0, 0));
  for (int frame = 0; frame < 30; ++frame) {
    session.step();
    ASSERT_TRUE(onItsTie()) << frame;
  }
}

TEST_F(Ropes, OfTwoRopesTheFirstHoldsAndTheSecondIsCut) {
  start({"11111"});
  BallRope* first = tie(at(0, 2), at(0, 0));
  BallRope* second = tie(at(0, 2), at(0, 4));
  EXPECT_EQ(ropes().BallShouldFall(at(0, 1)), nullptr);
  // Asking which rope holds also changes the ropes. The first lets go of one end and keeps the
  // bubble on the other, while the second is released at both ends. That is why the bubble at the
  // far end of the second rope has nothing to hold it afterwards.
  EXPECT_EQ(ropes().BallShouldFall(at(0, 2)), first);
  EXPECT_EQ(first->GetReleasedEnds(), 1);
  EXPECT_TRUE(second->IsFullyReleased());
  EXPECT_EQ(ropes().BallShouldFall(at(0, 4)), nullptr);
}

}  // namespace
}  // namespace puzzle
