/*
 * Checks the level screen below the rules of play: scrolling, aiming, the pool of falling bubbles,
 * banners, particle effects, the change of cannon and the teardown. Most tests lay out a small
 * board with start(), call the screen directly, let game time pass through the session and then
 * read positions, counts or the sounds collected in `heard`. Falling bubbles are borrowed from a
 * pool, set in motion and must come back to it by themselves, which lent() makes visible. Points
 * on the board move with its scroll, so tests tell board positions from world positions.
 */
#include <box2d/b2_body.h>

#include <algorithm>
#include <set>

#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/screen/FallingPool.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/gameplay/board/BareBoard.h"

namespace puzzle {
namespace {

using engine::Vec2;

class BaseScreen : public test::BareBoard {
 protected:
  float boardY() const { return screen->GetBubblesNode()->getPositionY(); }

  /// Game time from the start of a scroll to its call-back.
  float secondsToScroll(int rows) {
    // Counts frames of a 60th of a second. A call-back made inside MoveBoard() gives 0, and one
    // that never comes would keep the loop running for good.
    int frames = 0;
    bool done = false;
    screen->MoveBoard(false, false, 0, rows, [&] { done = true; });
    for (; !done; ++frames) session.step();
    return static_cast<float>(frames) / 60;
  }

  Ball* dropFrom(Vec2 position, int color = kRed) {
    Ball* faller = borrowFaller();
    faller->SetColor(color);
    faller->GetSprite()->setPosition(position);
    faller->startFalling();
    return faller;
  }

  int lent() const { return screen->GetFallingPool()->getLentCount(); }
};

TEST_F(BaseScreen, TheBoardRisesFromBelowWithItsFollowersUntilNineRowsShow) {
  layOut(std::vector<std::string>(12, "12345612345"));
  EXPECT_EQ(boardY(), -1280);
  EXPECT_EQ(screen->GetExplosionsNode()->getPositionY(), -1280);
  // Odd rows are shifted right by half a bubble, and the last bubble of such a row must just touch
  // the right edge at 720.
  EXPECT_NEAR(at(1, 4)->GetPosition().x - at(0, 4)->GetPosition().x, ballWidth() / 2, 1e-3);
  EXPECT_NEAR(at(1, 10)->GetSprite()->getBoundingBox().maxX(), 720, 1e-2);

  session.wait(0.5f);
  EXPECT_TRUE(screen->GetRules()->GetIfTouched());
  session.wait(0.5f);
  EXPECT_FALSE(screen->GetRules()->GetIfTouched());
  // Of the twelve rows, 3 to 11 are the nine that show. Row 3 is therefore the top one, two bubble
  // widths below 1280.
  EXPECT_NEAR(at(3, 0)->GetWorldPosition().y, 1280 - 2 * ballWidth(), 1e-2);
  EXPECT_EQ(screen->GetExplosionsNode()->getPositionY(), boardY());
  EXPECT_TRUE(isNormalColor(screen->GetMyBall()->GetColor()));

  // Nor does it scroll anew when a scene that covered it has gone.
  secondsToScroll(9);
  // Nine rows need no scroll, so the board rests at 0. Returning to the scene enters the screen
  // again, and an opening scroll for twelve rows would move the board away from 0.
  engine::Director::getInstance()->pushScene(engine::Scene::create());
  session.step();
  engine::Director::getInstance()->popScene();
  session.wait(1);
  EXPECT_EQ(boardY(), 0);
}

TEST_F(BaseScreen, LongScrollsAreFasterAndNoneGoesBelowTheTop) {
  start({"1"});
  EXPECT_EQ(secondsToScroll(3), 0);
  // Nine rows fit, so 13 rows scroll by 4 at the slow pace: 4 * 0.85 * 0.2 = 0.68 seconds. Going
  // on to 33 rows adds 20 at the fast pace, 20 * 0.85 * 0.04, which is 0.68 seconds again. The
  // tolerance is a little over one frame.
  EXPECT_NEAR(secondsToScroll(9 + 4), 4 * 0.85f * 0.2f, 0.02f);
  EXPECT_NEAR(secondsToScroll(9 + 24), 20 * 0.85f * 0.04f, 0.02f);
  secondsToScroll(0);
  EXPECT_EQ(boardY(), 0);
}

TEST_F(BaseScreen, TheChosenAidShowsOnlyOutsideTheDeadZone) {
  start({"1"});
  classic::Settings::getInstance()->SetPuzzleAimingMethod(classic::kAimTarget);
  session.touchDown({500, 700});
  const float atTouchDown = screen->GetCannonRotation();
  // This move is 7 on each axis and must do nothing, while the next ends 8 to the left of the
  // touch-down and must aim. A straight-line distance from the touch-down would not fit both,
  // being about 9.9 here and 8 there.
  session.touchMove({507, 693});
  EXPECT_EQ(screen->GetCannonRotation(), atTouchDown);
  EXPECT_FALSE(screen->GetTarget()->isVisible());

  session.touchMove({492, 700});
  EXPECT_LT(screen->GetCannonRotation(), atTouchDown);
  EXPECT_TRUE(screen->GetTarget()->isVisible());
  EXPECT_GT(screen->GetTarget()->getBoundingBox().minY(), 700);
}

TEST_F(BaseScreen, FallersStayBetweenTheWallsAndComeBackClean) {
  start({"1"});
  Ball* faller = dropFrom({100, 1000});
  // Gravity, its animation, the speeds and the gravity scale are all changed here, so that the
  // second loan can show that nothing of them is left.
  faller->SetIsGravity(true);
  faller->startActiveGravityAnimation();
  faller->GetBody()->SetLinearVelocity({-5, 0});
  faller->GetBody()->SetAngularVelocity(3);
  faller->GetBody()->SetGravityScale(0.5f);
  while (lent() > 0) {
    // The bubble flies at the left wall, and its centre may come at most 2 units closer than its
    // radius allows.
    ASSERT_GT(faller->GetPosition().x, ballWidth() / 2 - 2);
    session.step();
  }
  EXPECT_LT(faller->GetPosition().y, 0);

  // The checks below mean something only if the pool hands out the very same bubble again.
  ASSERT_EQ(borrowFaller(), faller);
  EXPECT_TRUE(faller->IsEmpty());
  EXPECT_EQ(faller->GetSprite()->getRotation(), 0);
  EXPECT_EQ(faller->GetSprite()->getChildren().size(), Ball::kOverlayCount);
  EXPECT_EQ(faller->GetBody()->GetType(), b2_staticBody);
  EXPECT_FLOAT_EQ(faller->GetBody()->GetGravityScale(), 0.12f);
}

TEST_F(BaseScreen, ThePoolGrowsOnDemandAndTakesBackWhatWasNotUsed) {
  start({"1"});
  // The bubbles are lent but never start to fall, so one step must bring them all back. The second
  // round asks for 35 again and must find the pool large enough, still at 35.
  for (int round = 0; round < 2; ++round) {
    BallList fallers;
    screen->AllocBallsToFall(35, fallers);
    EXPECT_EQ(std::set(fallers.begin(), fallers.end()).size(), 35u);
    session.step();
    EXPECT_EQ(lent(), 0);
    EXPECT_EQ(screen->GetFallingPool()->getSize(), 35);
  }
}

TEST_F(BaseScreen, PotsPayByTheirPlaceAndSwallowTheBubble) {
  start({"1"});
  screen->createPots(screen->getDollsNode(), screen->getDollsNode(), 720, 200);
  for (const auto& [x, points] : {std::pair{360, 500}, {215, 200}, {650, 100}}) {
    const int before = screen->GetRules()->GetScore();
    const Ball* faller = dropFrom({x, 400});
    ASSERT_TRUE(session.waitUntil([&] { return lent() == 0; }));
    EXPECT_EQ(screen->GetRules()->GetScore() - before, points);
    // A swallowed bubble stops at the height of the pot. One that missed would leave the pool's
    // care far lower, as a plain fall ends below 0.
    EXPECT_GT(faller->GetPosition().y, 100);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"sounds_ogg/bell1.ogg", "sounds_ogg/bell2.ogg",
                                             "sounds_ogg/bell3.ogg"}));
}

TEST_F(BaseScreen, TheComboBannerNeedsTenAndShowsOnceAtATime) {
  start({"1"});
  // 9 is too few, 10 shows the banner and 12 comes while it is still up, so the three calls make
  // one sound.
  for (const int count : {9, 10, 12}) screen->DrawCombo(count);
  EXPECT_EQ(heard.size(), 1u);
  session.wait(2);
  screen->DrawCombo(10);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BaseScreen, TheBonusBannerLeavesTheShotsThatCrossItInView) {
  start({"1"});
  screen->DrawMagicTime();
  const Ball* shot = dropFrom(engine::visibleSize().center());

  // The screen's children in the order in which they are drawn.
  const auto& layers = screen->getChildren();
  const auto banner = std::ranges::find_if(layers, [](const auto& layer) {
    return dynamic_cast<engine::Armature*>(layer.get()) && layer->isVisible();
  });
  // The shot may sit several levels deep, so its parents are followed upwards until one of them is
  // a direct child of the screen. Only those children can be compared by drawing order.
  const auto shotLayer = std::ranges::find_if(layers, [&](const auto& layer) {
    for (const engine::Node* node = shot->GetSprite(); node; node = node->getParent()) {
      if (node == layer.get()) return true;
    }
    return false;
  });
  ASSERT_NE(banner, layers.end());
  // The order matters only where the two overlap, so the banner must really cover the shot.
  EXPECT_TRUE((*banner)->getWorldBoundingBox().contains(shot->GetWorldPosition()));
  EXPECT_LT(banner - layers.begin(), shotLayer - layers.begin());
}

TEST_F(BaseScreen, EffectsStartWhereTheScrolledBoardShowsTheirPointAndCleanUp) {
  // Fourteen rows are five more than fit, so the board is scrolled and board positions differ from
  // world positions.
  start(std::vector<std::string>(14, "1"));
  const Ball* ball = at(13, 0);
  // The flag tells whether the point is given on the board or in the world, and both ways must end
  // at the same place. Weak pointers do not keep the effects alive, so they turn null once the
  // effects have removed themselves.
  const engine::WeakPtr<engine::ParticleSystem> effects[] = {
      screen->RunParticles("burn_anim.plist", ball->GetPosition(), true, 0),
      screen->RunParticles("water_splash.plist", ball->GetWorldPosition(), false, 0),
      screen->RunExplosionParticles("blue_particle.plist", ball->GetPosition(), Ball::GetColor(kRed))};
  for (const auto& effect : effects) EXPECT_EQ(effect->getPosition(), ball->GetWorldPosition());
  session.wait(5);
  for (const auto& effect : effects) EXPECT_EQ(effect.get(), nullptr);
}

TEST_F(BaseScreen, SwitchingBackFromABoostRestoresTheQueueWithColorsThatAreLeft) {
  start({"1"});
  int calls = 0;
  screen->SwitchCannon("cannon_bomb.png", [&] { ++calls; });
  session.wait(1);
  EXPECT_FALSE(screen->GetMyBall()->GetSprite()->isVisible());
  EXPECT_EQ(calls, 0);

  // The only red bubble turns green while the boost is loaded, so the waiting red shots no longer
  // match anything and must be recoloured on return.
  at(0, 0)->SetColor(kGreen);
  screen->SwitchCannon(kRegularCannon, [&] { ++calls; });
  session.wait(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(screen->GetMyBall()->GetPosition(), screen->GetCannonPosition());
  for (const Ball* ball : {screen->GetMyBall(), screen->GetNextBall()}) {
    EXPECT_EQ(ball->GetColor(), kGreen);
    EXPECT_TRUE(ball->GetSprite()->isVisible());
    EXPECT_FLOAT_EQ(ball->GetSprite()->getScale(), ball->GetBaseScale());
  }
}

TEST_F(BaseScreen, TearingDownInMidShotLeavesNothingOfTheAttempt) {
  start({"11111111111", "11111111111", "22222222222"});
  // One step lets the start settle before the baseline of objects and bodies is taken.
  session.step();
  const auto objects = engine::Ref::getLiveCount();
  const int bodies = screen->GetWorld()->GetBodyCount();

  // The delays stop the shot at three different stages. Each round first adds ropes, a turn
  // bubble, a doll bubble, a turret and ice, so that the replay has something of every kind to
  // remove.
  for (const float delay : {0.1f, 0.5f, 0.8f}) {
    screen->GetRopeManager()->addRope(at(0, 0), at(2, 3));
    screen->GetTurnBubbleManager()->addTurnBubble(at(1, 1), 5);
    screen->GetDollsBubbleManager()->addDollbuble(at(2, 2));
    at(0, 5)->SetTurretRadius(1);
    at(0, 6)->SetIceLevel(2);
    screen->GetMyBall()->SetColor(kPink);
    screen->DrawCombo(10);
    session.tap(Vec2{360, 800});
    session.wait(delay);
    screen->replay();
    session.wait(2);

    EXPECT_EQ(engine::Ref::getLiveCount(), objects);
    EXPECT_EQ(screen->GetWorld()->GetBodyCount(), bodies);
    EXPECT_EQ(screen->GetTotalBubbles(kPink), 11);
    // kEmpty asks for the bubbles of all colours together: three rows of 11 make 33, and the last
    // row alone gives the 11 pink ones.
    EXPECT_EQ(screen->GetTotalBubbles(kEmpty), 33);
    EXPECT_TRUE(screen->GetIceList().empty());
    EXPECT_TRUE(screen->GetRules()->CanFire(screen->GetMyBall()));
  }
}

}  // namespace
}  // namespace puzzle
