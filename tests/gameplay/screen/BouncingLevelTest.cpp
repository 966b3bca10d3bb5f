/*
 * Plays whole bouncing levels, in which the board sinks towards a laser and a pop knocks it back
 * up. The fixture replaces the level source with striped boards, enters the screen and measures
 * movement in ball widths. Most tests call enter, then waitForCreep, then shoot or pause, and
 * compare the board's height before and after a stretch of session time.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRope.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/screen/BouncingLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TextWidget.h"
#include "tools/dev/BoardExhibits.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Session.h"

namespace puzzle {
namespace {

using engine::Key;
using engine::Vec2;

/// A row of one colour for each of `rowColors`, with whatever `edit` adds.
struct Stripes : RandomLevelInitializer {
  using Edit = std::function<void(RandomLevelInitializer&)>;

  // The edit runs last, so it can overwrite the stripes. Two moves are fewer than some tests
  // shoot, which shows that shots are free here.
  explicit Stripes(const std::vector<int>& rowColors, const Edit& edit) {
    limitType = ELimitType::kMoves;
    moves = 2;
    rows = static_cast<int>(rowColors.size());
    addColor(0);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < 11; ++col) setColorAt(rowColors[row], col, row);
    }
    if (edit) edit(*this);
  }
};

// A node's position is relative to its parent, so the conversion goes through the parent. The node
// must have one.
Vec2 worldPosition(const engine::Node& node) {
  return node.getParent()->convertToWorldSpace(node.getPosition());
}

/// The menu items under `root` that show this picture.
int countNamed(const engine::Node& root, std::string_view name) {
  // Starts at 1 when the root itself matches and at 0 otherwise, then adds the matches below it.
  int count = dynamic_cast<const engine::MenuItem*>(&root) && root.getName() == name;
  for (const auto& child : root.getChildren()) count += countNamed(*child, name);
  return count;
}

class BouncingLevel : public testing::Test {
 protected:
  // The source copies both arguments, because it is kept and can be called after this function has
  // returned, as when a level is replayed.
  void enter(const std::vector<int>& rowColors = {1, 2, 3, 4, 5, 6}, const Stripes::Edit& edit = {}) {
    LevelsFactory::getInstance()->SetLevelSource(
        [=](int) { return std::make_unique<Stripes>(rowColors, edit); });
    screen = dev::enterBouncingLevel(session);
  }

  /// Until the fast drop is over and the board creeps.
  void waitForCreep() {
    // The fast drop ends about four ball widths above the laser, hence the limit just over 4.
    ASSERT_TRUE(session.waitUntil([this] { return screen->GetRules()->fingerEnabled && room() < 4.08f; }));
    session.wait(0.1f);
  }

  /// Between the laser and the lowest bubble, in ball widths.
  float room() const { return (screen->GetLowestBubbleYWorld() - screen->GetLaserPosition()) / ballWidth(); }
  float boardY() const { return screen->GetBubblesNode()->getPositionY() / ballWidth(); }

  // Positive when the board went down, negative when it was knocked up, and exactly 0 when it
  // stood still.
  float sinkingIn(float seconds) {
    const float before = boardY();
    session.wait(seconds);
    return before - boardY();
  }

  // Recolours the loaded ball and taps a fixed point. It does not wait for the landing, so callers
  // decide how long the shot flies.
  void shoot(int color) {
    screen->GetMyBall()->SetColor(color);
    session.tap(Vec2{370, 900});
  }

  dev::Session session{{.saves = false, .draws = false}};
  BouncingLevelLayer* screen = nullptr;
};

TEST_F(BouncingLevel, TakesNoShotUntilGoThenDropsAndCreepsWithItsFollowers) {
  enter({1, 2, 3, 4, 5, 6}, [](RandomLevelInitializer& level) { level.addRope(5, 2, 5, 8); });
  ASSERT_TRUE(session.waitUntil([this] { return boardY() == 0; }));
  const double inPlace = engine::Clock::getFrameTime();
  session.wait(0.8f);
  // The bottom row is red, so this shot would pop it if it were accepted. All 11 bubbles must
  // still be there.
  shoot(kRed);
  EXPECT_EQ(sinkingIn(0.3f), 0);
  EXPECT_EQ(screen->GetTotalBubbles(kRed), 11);
  // Even while the goal is still on the screen when the sign comes up.
  ASSERT_TRUE(session.waitUntil([this] { return screen->GetRules()->fingerEnabled; }));
  // The controls come on 1.5 seconds after the board is in place; the shot above was tried at 0.8.
  EXPECT_NEAR(engine::Clock::getFrameTime() - inPlace, 1.5, 0.05);

  waitForCreep();
  // The creep covers one ball width in four seconds, a quarter of a width each second. The looser
  // limits in the tests below follow from this.
  EXPECT_NEAR(sinkingIn(4), 1, 0.02f);
  EXPECT_EQ(screen->GetExplosionsNode()->getPosition(), screen->GetBubblesNode()->getPosition());
  // Tied bubble to bubble, so each tie sits on its bubble.
  const BallRope& rope = *screen->GetRopeManager()->GetRopesForBall(screen->GetBubbleAtIndex(5, 2)).front();
  const std::pair<const engine::Node*, Cell> ties[] = {{rope.GetTieA(), {5, 2}}, {rope.GetTieB(), {5, 8}}};
  for (const auto& [tie, cell] : ties) {
    EXPECT_LT(worldPosition(*tie).distance(worldPosition(*screen->GetBubbleAtIndex(cell)->GetSprite())), 1);
  }
}

TEST_F(BouncingLevel, ShotsAreFreeAndOnlyAPopKnocksTheBoardUp) {
  enter();
  waitForCreep();
  // None of these colours matches the red bottom row, so nothing pops.
  for (const int color : {kDarkBlue, kPink, kYellow}) {
    shoot(color);
    // Checked frame by frame for 0.75 seconds, since a short hop up could be hidden in a single
    // total.
    for (int frame = 0; frame < 45; ++frame) ASSERT_GE(sinkingIn(1 / 60.0f), 0);
  }
  EXPECT_EQ(screen->GetArcadeMode()->GetCurrentMoves(), 2);
  EXPECT_FALSE(screen->IsContinueOffered());

  screen->newGameButtonClicked();
  waitForCreep();
  shoot(kRed);
  ASSERT_TRUE(session.waitUntil([this] { return screen->GetTotalBubbles(kRed) == 0; }));
  // The board rises about half a ball width in the first tenth of a second, which sinkingIn
  // reports as negative.
  EXPECT_NEAR(sinkingIn(0.1f), -0.5f, 0.1f);
}

TEST_F(BouncingLevel, AShotOnItsWayStandsTheBoardUntilItLandsAndIsNoLoss) {
  enter();
  waitForCreep();
  shoot(kDarkBlue);
  // Called straight after the tap, while the shot is still in the air.
  screen->MoveBoard(false, false, 0, 0, [] {});
  EXPECT_EQ(sinkingIn(0.1f), 0);
  session.wait(1);
  EXPECT_FALSE(screen->IsContinueOffered());
  EXPECT_GT(sinkingIn(1), 0.1f);
}

/// The lowest bubble is one of row 1; the single bubble of row 2 is lifted above it.
TEST_F(BouncingLevel, TheLowestBubbleIsNoneWhenItIsFarBelowOneMetAfterItAndPastTheLaser) {
  enter({kDarkBlue, kPink, kYellow}, [](RandomLevelInitializer& level) {
    // Leaves 2:0 as the one bubble in the last row.
    for (int col = 1; col < 11; ++col) level.setColorAt(kEmpty, col, 2);
  });
  waitForCreep();
  // Without this the creep would shift the heights that are set by hand below.
  screen->StopBoardMovment();
  Ball* lifted = screen->GetBubbleAtIndex(2, 0);
  const float rowOneY = BoardProtocol::GetBallPosAt(1, 0).y;
  const struct {
    float lift;
    float rowOneOverLaser;
    bool none;
  } cases[] = {{1.1f, -0.5f, true}, {1.1f, 0.5f, false}, {0.9f, -0.5f, false}};
  for (const auto& [lift, overLaser, none] : cases) {
    lifted->GetSprite()->setPositionY(rowOneY + lift * ballWidth());
    // Solved for the board's height that puts row 1 at the wanted distance from the laser.
    screen->GetBubblesNode()->setPositionY(screen->GetLaserPosition() + overLaser * ballWidth() - rowOneY);
    const float rowOneOnScreen = screen->GetBubblesNode()->convertToWorldSpace({0, rowOneY}).y;
    EXPECT_EQ(screen->GetLowestBubbleYWorld(), none ? 0 : rowOneOnScreen) << lift << " " << overLaser;
  }
}

TEST_F(BouncingLevel, AShotThatPopsNothingLeavesArmourAndColouringBombsBesideIt) {
  enter({kDarkBlue, kPink, kLightBlue, kYellow, kGreen, kRed}, [](RandomLevelInitializer& level) {
    // Odd columns of the bottom row get armour and even ones colouring bombs, so wherever the shot
    // lands it is beside at least one of them.
    for (int col = 0; col < 11; ++col) col % 2 ? level.setShieldAt(col, 5) : level.setColoringBombAt(col, 5);
  });
  waitForCreep();
  const auto looks = [this] {
    std::vector<std::tuple<int, int, bool>> all;
    for (const Ball* ball : screen->GetAllBubbles()) {
      // Rows 0 to 5 are the starting board. The shot lands below them and must not count as a
      // difference.
      if (ball->IsEmpty() || ball->GetRow() > 5) continue;
      all.emplace_back(ball->GetColor(), screen->GetArmorBubbleManager()->GetArmor(ball),
                       ball->GetIsColoringBomb());
    }
    return all;
  };
  const auto before = looks();
  shoot(kDarkBlue);
  session.wait(1.5f);
  // The row of 11 and the shot, which shows that it did land.
  EXPECT_EQ(screen->GetTotalBubbles(kDarkBlue), 12);
  EXPECT_EQ(looks(), before);
}

TEST_F(BouncingLevel, ShowsTheArcadeScreensOneSetOfLanterns) {
  enter();
  waitForCreep();
  // Counts from the whole scene, so a second set drawn outside the level layer would be found too.
  const engine::Node& scene = *engine::Director::getInstance()->getRunningScene();
  for (const char* lantern : {"bomb_empty.png", "fireball_empty.png"})
    EXPECT_EQ(countNamed(scene, lantern), 1) << lantern;
}

TEST_F(BouncingLevel, StandsStillUnderTheMenuTheQuestionTheShopAndAGift) {
  enter();
  waitForCreep();
  // Each pair opens something that must halt the board and then closes it. The first also has a
  // shot in flight when the menu comes up.
  const std::pair<std::function<void()>, std::function<void()>> pauses[] = {
      {[this] { shoot(kRed), session.pressKey(Key::Menu); }, [this] { session.pressKey(Key::Menu); }},
      {[this] { session.pressKey(Key::Back); }, [this] { session.tap("resume_btn"); }},
      {[this] { session.tap("bomb_empty.png"); }, [this] { session.tap("x_btn"); }},
      // It holds the controls while it flies through, and then gives them back by itself.
      {[this] { screen->FoundGift(); }, [this] { ASSERT_TRUE(session.waitUntil(dev::canShoot, 3)); }},
  };
  for (size_t index = 0; index < std::size(pauses); ++index) {
    SCOPED_TRACE(index);
    const auto& [pause, resume] = pauses[index];
    pause();
    // Two seconds of creeping would be half a ball width, so even a slow drift shows.
    EXPECT_EQ(sinkingIn(2), 0);
    resume();
    EXPECT_GT(sinkingIn(1.5f), 0.1f);
  }
}

TEST_F(BouncingLevel, TheLaserEndsItAContinuePushesBackAndAReplayStartsAnew) {
  enter();
  // The extra second proves that the board stays at the laser while the offer is up.
  const auto sinkToTheOffer = [this] {
    ASSERT_TRUE(session.waitUntil([this] { return screen->IsContinueOffered(); }, 60));
    session.wait(1);
    EXPECT_NEAR(room(), 0, 0.02f);
  };
  sinkToTheOffer();
  EXPECT_EQ(engine::ui::find<engine::TextWidget>(screen->findByName("out_of_bubbles"), "title")->getText(),
            "Out of moves");
  session.tap("outof_buy_btn");
  session.wait(0.7f);
  // The bought continue lifts the board from the laser to nearly seven ball widths above it.
  EXPECT_NEAR(room(), 6.8f, 0.1f);
  EXPECT_TRUE(session.waitUntil(dev::canShoot, 1));

  sinkToTheOffer();
  session.tap("x_btn");
  ASSERT_TRUE(session.waitUntil([this] { return screen->IsResultShown(); }));
  EXPECT_FALSE(screen->IsLevelWon());
  session.wait(2);
  session.tap("replay_btn");
  // The old board still rests at the laser and so meets the distance test in waitForCreep. This
  // gives the replay time to replace it.
  session.wait(0.5f);
  waitForCreep();
  EXPECT_GT(sinkingIn(1), 0.2f);
}

TEST_F(BouncingLevel, AWinStopsTheBoardAndHasNoBonusShots) {
  enter({kRed});
  waitForCreep();
  shoot(kRed);
  ASSERT_TRUE(session.waitUntil([this] { return screen->GetRules()->IsGameOver(); }));
  // Taken when the game is over but before the win is declared. Both moves are still unspent, so
  // bonus shots would raise the score in between.
  const int score = screen->GetRules()->GetScore();
  EXPECT_EQ(sinkingIn(1), 0);
  ASSERT_TRUE(session.waitUntil([this] { return screen->IsLevelWon(); }));
  EXPECT_EQ(screen->GetRules()->GetScore(), score);
}

}  // namespace
}  // namespace puzzle
