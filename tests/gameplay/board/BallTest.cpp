/*
 * Single bubbles are changed on a small board, and the tests check that the board's tables, the
 * overlays, the ids and the animations keep up. The central test applies random setters and after
 * each one recounts all bubbles, comparing the result with the screen's colour totals and its
 * lists by kind. Others go through the kinds one at a time and follow a look as it is copied to
 * another cell and then cleared. Animation tests let the session run for a set time and read
 * positions, labels or opacity afterwards.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/text/TextLabel.h"
#include "tests/gameplay/board/BareBoard.h"

namespace puzzle {
namespace {

using engine::Vec2;

class Bubbles : public test::BareBoard {
 protected:
  /// Compares the board's tables with what its bubbles say of themselves.
  void expectTrueBookkeeping() {
    BallList members = screen->GetAllBubbles();
    // Bubbles that belong to no board must not appear in the board's tables, so they are left out
    // of the recount.
    std::erase_if(members, [](const Ball* ball) { return !ball->GetBoard(); });
    std::map<int, int> census;
    for (const Ball* ball : members) {
      ++census[ball->GetColor()];
      // Every bubble enters the census twice, once for each of its colours, so a bubble of two
      // colours must appear in both totals.
      ++census[ball->GetSecondaryColor()];
    }
    for (int color = kEmpty; color <= kCloud; ++color)
      ASSERT_EQ(screen->GetTotalBubbles(color), census[color]) << color;

    const auto expectList = [&](const BallList& list, auto property) {
      // A multiset ignores the order of the list but notices a bubble that was entered twice. The
      // getters return flags, levels or radii, and any value other than zero means that the bubble
      // belongs in the list.
      std::multiset<Ball*> wanted;
      for (Ball* ball : members) {
        if (std::invoke(property, ball)) wanted.insert(ball);
      }
      ASSERT_EQ(std::multiset(list.begin(), list.end()), wanted);
    };
    expectList(screen->GetIceList(), &Ball::GetIceLevel);
    expectList(screen->GetBombList(), &Ball::GetIsBomb);
    expectList(screen->GetSpreadingList(), &Ball::GetSpreadingType);
    expectList(screen->GetCloudList(), &Ball::GetIsCloud);
    expectList(screen->GetColorBombList(), &Ball::GetIsColoringBomb);
    expectList(screen->GetTurretList(), &Ball::GetTurretRadius);
    expectList(screen->GetGravityList(), &Ball::GetIsGravity);
  }
};

std::set<int> shownOverlays(const Ball* ball) {
  std::set<int> shown;
  // The loop starts after the half overlay, so that one and those before it are not reported.
  for (int overlay = Ball::kHalfOverlay + 1; overlay < Ball::kOverlayCount; ++overlay) {
    if (ball->GetOverlay(static_cast<Ball::Overlay>(overlay))->isVisible()) shown.insert(overlay);
  }
  return shown;
}

TEST_F(Bubbles, CensusAndListsStayTrueThroughEverySetter) {
  start({"1234", "5612"});
  const BallList balls = screen->GetAllBubbles();
  const auto pick = [](auto count) { return static_cast<int>(lrand48() % count); };
  // Each change picks from a small range that includes zero, so properties are switched off as
  // well as on and often set to the value they already have. A bubble may be copied onto itself,
  // and about one board change in three takes the bubble off the board.
  const std::function<void(Ball*)> changes[] = {
      [&](Ball* ball) { ball->SetColor(pick(13)); },
      [&](Ball* ball) { ball->SetSecondaryColor(pick(7)); },
      [&](Ball* ball) { ball->SetIceLevel(pick(3)); },
      [&](Ball* ball) { ball->SetIsBomb(pick(2)); },
      [&](Ball* ball) { ball->SetSpreadingType(pick(3)); },
      [&](Ball* ball) { ball->SetIsSnow(pick(2), pick(2)); },
      [&](Ball* ball) { ball->SetIsCloud(pick(2)); },
      [&](Ball* ball) { ball->SetIsGravity(pick(2), pick(2)); },
      [&](Ball* ball) { ball->SetTurretRadius(pick(3), pick(2)); },
      [&](Ball* ball) { ball->SetIsColoringBomb(pick(2), pick(2)); },
      [&](Ball* ball) { ball->setNone(pick(2)); },
      [&](Ball* ball) { ball->copyVisualFrom(balls[pick(balls.size())]); },
      [&](Ball* ball) { ball->SetBoard(pick(3) ? screen : nullptr); },
  };
  // An assertion in the helper leaves only the helper, so the loop has to look for a failure
  // itself. The trace then names the step and the setter that broke the tables.
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    const int change = pick(std::size(changes));
    SCOPED_TRACE(testing::Message() << "step " << i << ", change " << change);
    changes[change](balls[pick(balls.size())]);
    expectTrueBookkeeping();
  }
}

TEST_F(Bubbles, EachKindShowsItsOverlaysPassesThemOnAndLosesThemWhenEmptied) {
  start({"10"});
  // Each entry pairs a way to make a kind with the exact set of overlays it shows. Snow on a water
  // bubble must replace the spreading overlay and not join it, and a shield shows none of them.
  const std::pair<std::function<void(Ball*)>, std::set<int>> kinds[] = {
      {[](Ball* ball) { ball->SetIceLevel(1); }, {Ball::kIceOverlay}},
      {[](Ball* ball) { ball->SetIsSlime(true); }, {Ball::kSlimeOverlay}},
      {[](Ball* ball) { ball->SetSpreadingType(Ball::kWater); }, {Ball::kSpreadingOverlay}},
      {[](Ball* ball) { ball->SetSpreadingType(Ball::kWater), ball->SetIsSnow(true); }, {Ball::kSnowOverlay}},
      {[](Ball* ball) { ball->SetIsCandy(true); }, {Ball::kFireOverlay}},
      {[](Ball* ball) { ball->SetTurretRadius(2); }, {Ball::kLaserEyeOverlay}},
      {[](Ball* ball) { ball->SetIsGravity(true); }, {Ball::kSnitchOverlay, Ball::kSnitchClosedOverlay}},
      {[](Ball* ball) { ball->SetIsMiniBomb(true); }, {Ball::kSeismicOverlay, Ball::kSeismicGlowOverlay}},
      {[](Ball* ball) { ball->SetIsColorRandomizer(true); },
       {Ball::kPaintBallOverlay, Ball::kPaintBallGlowOverlay}},
      {[](Ball* ball) { ball->SetIsColoringBomb(true); },
       {Ball::kColorBombOverlay, Ball::kColorBombColorOverlay}},
      {[](Ball* ball) { ball->SetColor(kBlackHole), ball->updateSprite(); }, {Ball::kBlackHoleOverlay}},
      {[](Ball* ball) { ball->SetShield(1); }, {}},
  };
  for (const auto& [make, overlays] : kinds) {
    // The cell was emptied at the end of the previous round, so it needs a colour before the next
    // kind is made from it.
    at(0, 0)->SetColor(kRed);
    make(at(0, 0));
    EXPECT_EQ(shownOverlays(at(0, 0)), overlays);
    at(0, 1)->copyVisualFrom(at(0, 0));
    EXPECT_EQ(shownOverlays(at(0, 1)), overlays);
    // Both the original and the copy are emptied, since overlays that came by copying have to go
    // too. The sprite must also be back to the picture of an empty cell.
    for (Ball* ball : {at(0, 0), at(0, 1)}) {
      ball->setNone();
      EXPECT_EQ(shownOverlays(ball), std::set<int>{});
      EXPECT_EQ(ball->GetSprite()->getTextureRect(), Ball::GetAnimationAtlas(kEmpty)->getRect());
    }
  }
}

TEST_F(Bubbles, AnIdTravelsWithTheLookAndIsNeverReused) {
  start({"10"});
  const int id = at(0, 0)->GetUID();
  // The copy takes over the id, so a lookup finds the second cell once the first has been given a
  // new one. That new id has to lie above the next number up, not merely differ from the old.
  at(0, 1)->copyVisualFrom(at(0, 0));
  at(0, 0)->setNone(/*newUID=*/true);
  EXPECT_EQ(screen->getBallFromUID(id), at(0, 1));
  EXPECT_GT(at(0, 0)->GetUID(), id + 1);

  // Emptying a bubble without asking for a new id leaves the id in place.
  at(0, 1)->setNone(/*newUID=*/false);
  EXPECT_EQ(at(0, 1)->GetUID(), id);
}

TEST_F(Bubbles, ColorBlindMarksFollowTheColourAndReachNewCells) {
  start({"17"});
  classic::Settings::getInstance()->SetColorblind(true);
  screen->ColorBlindModeCliked();
  // This cell is created after the mode was switched on, so it has to pick up the marks by itself,
  // just as the two bubbles to be shot do.
  Ball* fresh = screen->GetBubbleAtIndex(1, 0, true);
  for (Ball* ball : {at(0, 0), fresh, screen->GetMyBall(), screen->GetNextBall()}) {
    ball->SetColor(kGreen);
    ball->updateSprite();
    const engine::Sprite* mark = ball->GetOverlay(Ball::kColorBlindOverlay);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getTextureRect(), Ball::GetAnimationAtlas(kGreen, Ball::kColorBlindFrame)->getRect());
  }
  // A second colour takes the mark away again. The bubble made from digit 7 never shows one.
  fresh->SetSecondaryColor(kRed);
  fresh->updateSprite();
  for (Ball* unmarked : {at(0, 1), fresh}) EXPECT_EQ(shownOverlays(unmarked), std::set<int>{});
}

TEST_F(Bubbles, NewColorsAreDrawnEvenlyFromThoseOnTheBoard) {
  // Twenty bubbles have one colour and just one has the other that is drawn, yet both should come
  // up about 500 times in 1000. The draw goes by which colours are present and not by how many
  // bubbles have them. The remaining digit never comes up.
  start({"22222222222", "22222222275"});
  std::map<int, int> drawn;
  for (int i = 0; i < 1000; ++i) ++drawn[screen->GetNewColor()];
  EXPECT_EQ(drawn[kPink] + drawn[kGreen], 1000);
  // An even draw of 1000 has a standard deviation of about 16, so a margin of 80 hardly ever fails
  // by chance.
  EXPECT_NEAR(drawn[kGreen], 500, 80);

  for (Ball* ball : screen->GetAllBubbles()) ball->setNone();
  EXPECT_EQ(screen->GetNewColor(), kEmpty);
}

TEST_F(Bubbles, OverlappingRecoilsEndInTheCell) {
  start({"1"});
  const Vec2 home = at(0, 0)->GetPosition();
  at(0, 0)->runRecoilAnimation(home);
  session.wait(0.2f);
  EXPECT_NEAR(at(0, 0)->GetPosition().x - home.x, ballWidth() / 9, 0.1f);
  // The second recoil starts while the bubble is still pushed aside by the first. It must end in
  // the cell, not at the displaced place where it began.
  at(0, 0)->runRecoilAnimation(home + Vec2(5, -40));
  session.wait(0.5f);
  EXPECT_LT(at(0, 0)->GetPosition().distance(home), 0.01f);
}

TEST_F(Bubbles, AScoreStaysInsideTheWindowAndThenGoes) {
  start({"4"});
  const auto labels = [&] {
    std::vector<engine::Node*> found;
    for (engine::Node* child : screen->getChildren()) {
      if (dynamic_cast<engine::TextLabel*>(child)) found.push_back(child);
    }
    return found;
  };
  // A number of seven digits above the first column would stick out on the left, so its label is
  // expected to be moved until its edge is at 0. Both labels have to be gone after 1.1 seconds.
  at(0, 0)->runScoreAnimation(1234567);
  ASSERT_EQ(labels().size(), 2u);
  EXPECT_EQ(labels()[0]->getColor(), (engine::Color{76, 71, 13}));
  EXPECT_NEAR(labels()[1]->getBoundingBox().minX(), 0, 0.01f);
  session.wait(1.1f);
  EXPECT_TRUE(labels().empty());
}

TEST_F(Bubbles, ATurretsRingsSpreadToItsReachAndFadeWithIt) {
  start({"1"});
  // This is a reference to the live list, so the rings show up in it as they are added, starting
  // at the index noted next.
  const auto& children = screen->GetBubblesNode()->getChildren();
  const size_t firstRing = children.size();
  at(0, 0)->SetTurretRadius(1);
  ASSERT_EQ(children.size(), firstRing + 3);
  session.wait(1);
  // A reach of one cell to each side plus the bubble's own makes a ring three bubbles wide.
  EXPECT_NEAR(children[firstRing]->getBoundingBox().size.width, 3 * ballWidth(), 1);

  at(0, 0)->setNone();
  session.wait(3);
  // The rings may be invisible or already removed: in the second case the loop has nothing left to
  // check.
  for (size_t i = firstRing; i < children.size(); ++i) EXPECT_EQ(children[i]->getOpacity(), 0);
}

}  // namespace
}  // namespace puzzle
