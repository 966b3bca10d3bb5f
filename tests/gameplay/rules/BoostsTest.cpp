/*
 * Plays whole turns with each boost and checks the board, the score, the moves and the stock they
 * leave. A test lays out a board with play, arms a boost through a setter of the rules, fires or
 * taps, and lets finishTurn run the turn to its end before it looks. Boards are written and
 * compared as rows of characters, top row first. The later tests cover the ways a boost is earned,
 * cancelled or refused, the swap of waiting bubbles, and gifts that change a bubble already on the
 * board.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/PlayedBoard.h"
#include "tools/dev/Inspect.h"

using namespace engine;
using namespace puzzle;
using test::Picture;

namespace {

using Rules = ArcadeBubblesMode;

class Boosts : public test::PlayedBoard {
 protected:
  int stock(BoostTypes kind) const { return screen->stock.at(kind).GetCount(); }
  int armorAt(int row, int col) const { return screen->GetArmorBubbleManager()->GetArmor(at(row, col)); }

  // Plays one boost from arming to the end of its turn, aimed straight up, so a board needs its
  // target in the middle column. The setter gets no check here; callers judge by the board.
  void shootBoost(bool (Rules::*setter)(bool)) {
    arm(setter);
    fire(0);
    finishTurn();
  }
};

// No two equal colours touch, within a row or between rows, so whatever vanishes was taken by the
// boost's own shape and not by a colour match.
const Picture kWall{"12345612345", "34561234561", "56123456123"};

TEST_F(Boosts, EachTakesItsShapeOutOfTheBoardForOneUnitAndOneMove) {
  struct Case {
    BoostTypes kind;
    bool (Rules::*setter)(bool);
    Picture before;
    Picture after;
    int score;
  };
  const Picture crater{"12345612345", "3456...4561", "5612....123"};
  // The scores count the boost as one more bubble: the first three earn 10 each, the next 20, then
  // 30 and so on. The crater is 7 bubbles and the bomb, 10 + 10 + 10 + 20 + 30 + 40 + 50 + 60 =
  // 230. In the last case only the 2s make three with the shot, so the 3 and the 4 stay.
  const Case cases[] = {
      {BoostTypes::Bomb, &Rules::setBomb, kWall, crater, 230},
      {BoostTypes::SuperBomb, &Rules::setSuperBomb, kWall, crater, 230},
      {BoostTypes::Fireball, &Rules::setFireBall, kWall, {"12345.12345", "34561.34561", "56123.56123"}, 50},
      {BoostTypes::Fireball, &Rules::setFireBall, {"1...33", "....39", ".....2"}, {"1...3", "....39"}, 30},
      {BoostTypes::Fireball, &Rules::setFireBall, {"1...33", "....3H", ".....2"}, {"1...33", "....3H"}, 20},
      {BoostTypes::DeathRow, &Rules::setDeathRow, {"1111111", "7239..5"}, {"1111111", "...9"}, 80},
      {BoostTypes::Multicolor, &Rules::setMulticolor, {"1...2233"}, {"1"}, 80},
      {BoostTypes::Multicolor, &Rules::setMulticolor, {"1...2234"}, {"1.....34"}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    play(c.before);
    const int inCannon = screen->GetMyBall()->GetUID();
    shootBoost(c.setter);
    EXPECT_EQ(picture(), c.after);
    EXPECT_EQ(score(), c.score);
    EXPECT_EQ(stock(c.kind), 2);
    EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
    EXPECT_EQ(rules().GetCurrentBoost(), kNoBoost);
    // The bubble that waited in the cannon must come back, the same one and visible: a boost is
    // shot in its place and does not use it up.
    EXPECT_EQ(screen->GetMyBall()->GetUID(), inCannon);
    EXPECT_TRUE(screen->GetMyBall()->GetSprite()->isVisible());
  }
}

TEST_F(Boosts, ABombDentsArmourAndASuperBombRemovesIt) {
  // The level's setters take the column first, while at and armorAt take the row first, so this
  // shield sits on the 2 at row 0, column 5.
  const auto armored = [](auto& level) { level.setShieldAt(5, 0); };
  play({"1....2"}, armored);
  shootBoost(&Rules::setBomb);
  EXPECT_EQ(picture(), Picture{"1....2"});
  EXPECT_EQ(armorAt(0, 5), 1);

  play({"1....2"}, armored);
  shootBoost(&Rules::setSuperBomb);
  EXPECT_EQ(picture(), Picture{"1"});
}

TEST_F(Boosts, AFireballBurnsCloudsAndRowsAboveTheScreen) {
  // Only about nine rows are in view, so most of the twenty are above the screen when the fireball
  // climbs the column.
  Picture board(20, "1....2");
  board[19] = "1....C";
  play(board);
  shootBoost(&Rules::setFireBall);
  EXPECT_EQ(picture(), Picture(20, "1"));
}

TEST_F(Boosts, AFireballsTrailStaysOnTheBallInFlight) {
  play(kWall);
  arm(&Rules::setFireBall);
  const auto* cache = SpriteFrameCache::getInstance();
  const Texture* flames = cache->getSpriteFrameByName("fireball_trail_pt_00.png")->getTexture();
  const Rect ballPicture = cache->getSpriteFrameByName("fireball.png")->getRect();
  fire(0);
  int inFlight = 0;
  for (int frame = 0; frame < 600 && !dev::canShoot(); ++frame) {
    session.step();
    std::optional<Vec2> trail, ball;
    // A std::function, because the search calls itself for each child. Places are compared in
    // world space, since trail and ball may hang under different parents.
    const std::function<void(const Node*)> look = [&](const Node* node) {
      for (const auto& child : node->getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        const Vec2 place = node->convertToWorldSpace(child->getPosition());
        if (sprite && sprite->isVisible() && sprite->getTexture() == flames) trail = place;
        if (sprite && sprite->isVisible() && sprite->getTextureRect() == ballPicture) ball = place;
        look(child.get());
      }
    };
    look(screen->GetBubblesUpperNode());
    if (!trail) continue;
    ASSERT_TRUE(ball);
    EXPECT_LT((*trail - *ball).length(), 0.5f) << frame;
    ++inFlight;
  }
  // Frames without a trail are skipped above, so without this count the test would pass even if no
  // trail ever showed.
  EXPECT_GT(inFlight, 5);
}

TEST_F(Boosts, NoneCanBeFiredAgainWhileTheBoardScrolls) {
  for (auto setter : {&Rules::setBomb, &Rules::setFireBall}) {
    Picture board(16, ".....2");
    // The left column is ten rows deep and the right one sixteen. Clearing the right one's lower
    // end leaves a shorter board, which makes it scroll while the boost is still active.
    std::fill_n(board.begin(), 10, "1....2");
    play(board);
    arm(setter);
    // Five rows take longer to scroll than the cannon takes to switch back.
    if (setter == &Rules::setBomb) {
      fireAt({11, 4});
    } else {
      fire(0);
    }
    // Tries to fire on every frame until the boost is cleared. The lock must hold throughout, and
    // the moves must drop by one in all.
    for (int frame = 0; frame < 600 && rules().GetCurrentBoost() != kNoBoost; ++frame) {
      ASSERT_TRUE(rules().GetIfTouched());
      rules().OnFingerUp(screen->GetMyBall());
      session.step();
    }
    finishTurn();
    EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 1);
  }
}

TEST_F(Boosts, OneThatABlackHoleSwallowsStillEndsItsTurn) {
  for (auto setter : {&Rules::setMulticolor, &Rules::setBomb, &Rules::setDeathRow}) {
    play({"1..22H"});
    shootBoost(setter);
    EXPECT_EQ(picture(), Picture{"1..22H"});
    EXPECT_EQ(rules().GetCurrentBoost(), kNoBoost);
  }
}

TEST_F(Boosts, TheSniperPopsWhatIsTappedOrWhatIsAboveADraggingFinger) {
  play({"12345", "1239"});
  arm(&Rules::setSniper);
  // One cell is empty and the other holds a 9, which the sniper cannot take. Neither tap ends the
  // turn, and the sniper stays armed for the tap that follows.
  for (Cell miss : {Cell{4, 4}, Cell{1, 3}}) {
    session.tap(BoardProtocol::GetBallPosAt(miss.row, miss.col));
    EXPECT_TRUE(dev::canShoot());
  }
  session.tap(at(0, 1)->GetWorldPosition());
  finishTurn();
  EXPECT_EQ(picture(), (Picture{"1.345", "1239"}));

  arm(&Rules::setSniper);
  // A drag aims above the finger, so it is held one and a half bubbles below the target. The move
  // from further down is what makes it a drag and not a tap.
  const Vec2 finger = at(1, 2)->GetWorldPosition() - Vec2(0, 1.5f * ballWidth());
  session.touchDown(finger - Vec2(0, 100));
  session.touchMove(finger);
  session.touchUp(finger);
  finishTurn();
  EXPECT_EQ(picture(), (Picture{"1.345", "12.9"}));
  EXPECT_EQ(score(), 20);
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves - 2);
}

TEST_F(Boosts, TheSnipersSoapBubbleLeavesFromTheCannon) {
  play({"12345"});
  arm(&Rules::setSniper);
  session.tap(at(0, 1)->GetWorldPosition());
  const Node* soap = screen->findByName("bubbleSoap.png");
  ASSERT_NE(soap, nullptr);
  // Compared before any frame has run, while the soap bubble has not yet moved.
  EXPECT_EQ(soap->getPosition(), screen->GetCannonPosition());
  finishTurn();
}

TEST_F(Boosts, ArmageddonTakesATenthOfTheBubblesAndNoMove) {
  play({"11111111111"});
  EXPECT_FALSE(rules().armaggedon());
  EXPECT_EQ(stock(BoostTypes::Armageddon), 3);

  // A tenth of 22 is 2, which leaves 20. The second call comes while the first is still at work
  // and must be refused without costing a unit.
  play({"11111111111", "11111111111"});
  EXPECT_TRUE(rules().armaggedon());
  EXPECT_FALSE(rules().armaggedon());
  finishTurn();
  EXPECT_EQ(screen->GetTotalBubbles(kDarkBlue), 20);
  EXPECT_EQ(score(), 20);
  EXPECT_EQ(rules().GetCurrentMoves(), kMoves);
  EXPECT_EQ(stock(BoostTypes::Armageddon), 2);
}

TEST_F(Boosts, ArmingNeedsStockOrALanternAndCancellingAlwaysAddsAUnit) {
  play(kWall);
  screen->stock.at(BoostTypes::Fireball).SetCount(0);
  EXPECT_FALSE(rules().cancelActiveBoost());
  EXPECT_FALSE(rules().setFireBall(false));
  // With true the boost needs no stock, as when a lantern gives it. While it is armed, another
  // boost and the swap are both refused.
  EXPECT_TRUE(rules().setFireBall(true));
  EXPECT_FALSE(rules().setBomb(false));
  EXPECT_FALSE(rules().swap());
  EXPECT_EQ(stock(BoostTypes::Bomb), 3);

  const Node* shooter = screen->GetBoostBall()->GetHolder();
  EXPECT_TRUE(shooter->getChildByTag(Rules::kFireballIdleTag));
  EXPECT_TRUE(rules().cancelActiveBoost());
  EXPECT_FALSE(shooter->getChildByTag(Rules::kFireballIdleTag));
  // The count was 0, and cancelling raises it to 1 even though the fireball was armed without
  // stock.
  EXPECT_EQ(stock(BoostTypes::Fireball), 1);

  finishTurn();
  arm(&Rules::setBomb);
  fire(0);
  EXPECT_FALSE(rules().cancelActiveBoost());
}

TEST_F(Boosts, TheSwapMovesEveryWaitingBubbleUpOnePlace) {
  play(kWall);
  // Reads the visible bubbles from the cannon backwards. The third place may have no ball at all,
  // hence the null check.
  const auto queue = [this] {
    std::string colors;
    for (const Ball* ball : {screen->GetMyBall(), screen->GetNextBall(), screen->GetAfterNextBall()}) {
      if (ball && ball->GetSprite()->isVisible()) colors += std::to_string(ball->GetColor());
    }
    return colors;
  };
  load(1);
  screen->GetNextBall()->SetColor(2);
  EXPECT_TRUE(rules().swap());
  EXPECT_FALSE(rules().swap());
  finishTurn();
  EXPECT_EQ(queue(), "21");

  screen->addAfterNextBall(3);
  EXPECT_TRUE(rules().swap());
  finishTurn();
  // The queue was 2, 1, 3. Each moves up one place and the one from the cannon goes to the back.
  // The shot then uses up the 1, and a new colour fills the end.
  EXPECT_EQ(queue(), "132");
  fire(0);
  finishTurn();
  EXPECT_THAT(queue(), testing::MatchesRegex("32[1-6]"));
}

TEST_F(Boosts, SevenPopsInARowLightTheFireballAndAMissStartsTheCountAgain) {
  play({"1...22"});
  const auto popAndRefill = [this] {
    shoot(kPink, {1, 4});
    for (int col : {4, 5}) at(0, col)->SetColor(kPink);
  };
  popAndRefill();
  // The miss must wipe out the pop before it. Had that pop still counted, the lantern would be lit
  // after six more, and the check in the last round of the loop would fail.
  shoot(kRed, {0, 9});
  for (int pops = 0; pops < 7; ++pops) {
    EXPECT_FALSE(screen->HasFireballLantern());
    popAndRefill();
  }
  EXPECT_TRUE(screen->HasFireballLantern());
}

TEST_F(Boosts, DroppingTenBubblesLightsTheBomb) {
  // Three rows of two hang from the pink pair, so the lowest row makes it nine fallers or ten,
  // just below and just at the limit.
  for (const std::string lowest : {"..333", "..3333"}) {
    play({"1...22", "..33", "..33", "..33", lowest});
    shoot(kPink, {1, 5});
    session.wait(0.5f);
    EXPECT_EQ(screen->HasBombLantern(), lowest == "..3333");
  }
}

TEST_F(Boosts, AGiftFliesToABubbleThatCanTakeItOrIsRefused) {
  int arrivals = 0;
  const auto arrived = [&] { ++arrivals; };
  play({});
  EXPECT_FALSE(rules().AddRandomMine(arrived, {}));

  // The mine can only go to the 3, as the others are a 9 and two bubbles with dolls. The colour
  // may go to a doll but not to one on a turn base, so the 1 becomes a 3. After that no bubble can
  // take another mine.
  play({"9123"}, [](auto& level) {
    level.setDollbubbleAt(2, 1, 0);
    level.setDollbubbleAt(2, 2, 0);
    level.setTurnBaseAt(9, 2, 0);
  });
  EXPECT_TRUE(rules().AddRandomMine(arrived, {}));
  EXPECT_TRUE(rules().AddRandomColor(kLightBlue, arrived, {}));
  session.wait(0.5f);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(screen->GetBombList(), BallList{at(0, 3)});
  EXPECT_EQ(picture(), Picture{"9323"});
  EXPECT_FALSE(rules().AddRandomMine(arrived, {}));
}

}  // namespace
