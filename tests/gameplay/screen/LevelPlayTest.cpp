/*
 * Checks a level while it is being played: the aim line, gift draws, extra shots, the clock, the
 * menu, the goal popup, power-ups and the tutorial. Two plain tests call their code without a
 * screen, while the others drive a full level screen through the session. There start() leads up
 * to play, whereas enter() returns with the goal popup still up, for tests of that first phase. A
 * recurring rule is that whatever is open holds the controls, and that they come back once the
 * last of it has closed.
 */
#include "Classes/gameplay/screen/GiftsManager.h"
#include "Classes/gameplay/screen/HighlightLayer.h"
#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"
#include "Classes/gameplay/screen/hud/AimLine.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/audio/Audio.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "tests/gameplay/screen/LevelScreen.h"

using namespace engine;
using namespace puzzle;
using namespace testing;
using test::PlannedLevel;

namespace {

using LevelPlay = test::LevelScreen;

TEST(AimLine, FollowsAsMuchOfThePathAsItsKindAllows) {
  // The board edges are fields of a shared object, so they are set before the dots are laid out.
  auto& shared = *SharedMembers::getInstance();
  shared.ballWidth = 50;
  shared.boardLeftX = 0;
  shared.boardRightX = 400;
  shared.boardTopY = 1500;
  const std::vector<Vec2> zigzag{{200, 0}, {400, 150}, {0, 450}, {400, 750}, {300, 825}};

  // 250 points lead to the first bounce: eight dots 30 apart, and the ninth comes 20 beyond it.
  const auto plain = layOutAimDots(zigzag, AimLineKind::kPlain, 50);
  ASSERT_THAT(plain, SizeIs(10));
  // The ninth dot is 270 points along the path, 20 past the bounce at (400, 150). The second leg
  // runs in direction (-0.8, 0.6), which gives (384, 162).
  EXPECT_NEAR(plain[8].distance({384, 162}), 0, 0.01);
  // The super aim goes on past the third bounce at height 750. With a limit of 12 the number of
  // dots ends it instead.
  EXPECT_GT(layOutAimDots(zigzag, AimLineKind::kSuperAim, 50).back().y, 750);
  EXPECT_THAT(layOutAimDots(zigzag, AimLineKind::kSuperAim, 12), SizeIs(12));
  // The fireball's line stops before the first bounce: eight dots reach 240 of the 250 points, and
  // a ninth would lie beyond it.
  EXPECT_THAT(layOutAimDots(zigzag, AimLineKind::kFireball, 50), SizeIs(8));

  const std::vector<Vec2> straight{{200, 0}, {200, 100}};
  // The path is only 100 long, yet the plain line ends with its fourth dot at 120. The fireball's
  // runs on to the first dot above the board's top at 1500, which is number 51 at 1530, still
  // within its limit of 60.
  EXPECT_NEAR(layOutAimDots(straight, AimLineKind::kPlain, 50).back().y, 120, 0.01);
  EXPECT_NEAR(layOutAimDots(straight, AimLineKind::kFireball, 60).back().y, 1530, 0.01);
}

TEST(Gifts, AreDrawnByTheirWeightPlusOne) {
  GiftsManager gifts;
  EXPECT_EQ(gifts.GetRandomGift(), "");
  gifts.AddGift(0, "rare");
  gifts.AddGift(8, "common");
  srand48(1);
  int rare = 0;
  for (int draw = 0; draw < 5000; ++draw) rare += gifts.GetRandomGift() == "rare";
  // The weights count as 1 and 9, so a tenth of the 5000 draws, 500, should be rare. The standard
  // deviation is about 21, which makes 70 a wide margin, and the fixed seed keeps the result
  // repeatable.
  EXPECT_NEAR(rare, 500, 70);
  EXPECT_FALSE(gifts.IsRandomGift(0));
  EXPECT_TRUE(gifts.IsRandomGift(801));
}

TEST_F(LevelPlay, AimDotsShowWhileTheAimIsWithinTheFiringLimit) {
  start();
  session.touchDown(straightUp());
  session.touchMove(straightUp() + Vec2(60, 0));
  EXPECT_TRUE(shows("laser_dot.png"));

  // This direction is about 72 degrees from straight up. The cannon stops at 65, the dots vanish,
  // and lifting the finger there must not cost a move.
  const Vec2 tooFlat = screen->GetCannonPosition() + Vec2(300, 100);
  session.touchMove(tooFlat);
  EXPECT_FALSE(shows("laser_dot.png"));
  EXPECT_EQ(screen->GetCannonRotation(), 65);
  session.touchUp(tooFlat);
  session.wait(2);
  EXPECT_EQ(rules().GetCurrentMoves(), 20);
}

TEST_F(LevelPlay, AimDotsHaveTheShootersColourWhateverTheLastAttemptAimedWith) {
  const auto dotsWhenAimingWith = [&](int colour) {
    screen->GetMyBall()->SetColor(colour);
    // Turning the cannon lays the dots out anew, so the colour read afterwards belongs to the
    // shooter that was just set.
    screen->SetCannonRotation(10);
    return screen->findByName("laser_dot.png")->getColor();
  };
  start();
  EXPECT_EQ(dotsWhenAimingWith(kGreen), Ball::GetColor(kGreen));
  screen->newGameButtonClicked();
  waitForPlay();
  EXPECT_EQ(dotsWhenAimingWith(kGreen), Ball::GetColor(kGreen));
}

TEST_F(LevelPlay, AFingerLiftedUnderAPopupDoesNotFire) {
  start();
  session.touchDown(straightUp());
  // Back opens a popup while the finger is still down, so the touch began on the board but ends
  // beneath the popup.
  session.pressKey(Key::Back);
  session.touchUp(straightUp());
  session.wait(2);
  EXPECT_EQ(rules().GetCurrentMoves(), 20);
}

TEST_F(LevelPlay, OneScoreStepOverTwoThresholdsLightsTwoStars) {
  start();
  rules().AddScore(PlannedLevel::kStar3 / 2);
  EXPECT_EQ(screen->GetCurrentStars(), 2);
  // The star count changes at once, but the bar lights its stars only as its animation reaches
  // them.
  EXPECT_EQ(screen->GetTopBar()->getLitStarCount(), 0);
  session.wait(1.5f);
  EXPECT_EQ(screen->GetTopBar()->getLitStarCount(), 2);
  EXPECT_FLOAT_EQ(screen->GetTopBar()->getScoreBar()->getPercentage(), 40);
}

TEST_F(LevelPlay, ExtraShotsAreOfferedOnceAtFiveMoves) {
  // The first turn leaves 6 moves and no offer, the second leaves 5 and brings it.
  start({.moves = 7});
  playTurns(1);
  EXPECT_FALSE(canTap(kExtraShots));
  playTurns(1);
  EXPECT_TRUE(shows("5_shots_left.png"));

  buyFrom(kExtraShots);
  EXPECT_EQ(rules().GetCurrentMoves(), 15);
  EXPECT_EQ(coins(), 17);
  // The purchase added 10 moves to the 5 left. Ten turns lead back to exactly 5, where a second
  // offer would appear if it were not limited to one.
  playTurns(10);
  EXPECT_FALSE(canTap(kExtraShots));
}

TEST_F(LevelPlay, ATimeLevelRunsOnceItsGoalWasShownAndPausesUnderTheMenu) {
  enter({.seconds = 12});
  session.wait(1.2f);
  // The goal popup is still up after 1.2 seconds, and the clock must not have started.
  EXPECT_EQ(rules().GetCurrentTime(), 0);
  ASSERT_TRUE(session.waitUntil([&] { return shows("poptext_10seconds.png"); }));

  session.tap(kMenuButton);
  session.wait(20);
  // The warning for the last 10 seconds comes at 2 of 12. Twenty seconds under the menu are more
  // than the level has left, so a clock that kept running could not still read 2.
  EXPECT_EQ(rules().GetCurrentTime(), 2);
  session.pressKey(Key::Back);
  waitForPopup("out_of_bubbles");
  session.tap("outof_buy_btn");
  waitForPlay();
  // Time levels sell seconds in place of moves: the purchase must leave 10 to play.
  EXPECT_EQ(screen->GetLevelDefinition()->time - rules().GetCurrentTime(), 10);
}

TEST_F(LevelPlay, TheMenuClosesOnATapWithoutAShot) {
  start();
  session.pressKey(Key::Menu);
  session.wait(0.2f);
  EXPECT_FALSE(canTap(kBombLantern));
  session.tap("music_on.png");
  EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());
  session.tap("music_off.png");
  EXPECT_EQ(Audio::getInstance()->getMusicFile(), "sounds_ogg/master_background.ogg");

  // With the menu open, this tap on the board only closes it, which is why all 20 moves remain and
  // the lantern can be tapped again.
  shoot();
  session.wait(2);
  EXPECT_EQ(rules().GetCurrentMoves(), 20);
  EXPECT_TRUE(canTap(kBombLantern));
}

TEST_F(LevelPlay, TheGoalPopupLeavesTheControlsWithWhateverIsStillOpen) {
  enter();
  // The shop opens over the goal popup. When the goal closes by itself, it must not hand the
  // controls back while the shop is still there.
  session.tap(kBombLantern);
  session.wait(3);
  EXPECT_FALSE(screen->AcceptsTouches());
  session.pressKey(Key::Back);
  session.wait(1);
  EXPECT_THAT(dev::openPopups(), IsEmpty());
  EXPECT_TRUE(screen->AcceptsTouches());
}

TEST_F(LevelPlay, ARebuiltGoalPopupGetsItsFullTime) {
  enter();
  session.wait(1);
  screen->ShowInfo();
  // In all 2.2 seconds have passed since the level was entered, but only 1.2 since the rebuild. A
  // timer left from the first popup must not close the second.
  session.wait(1.2f);
  EXPECT_THAT(dev::openPopups(), ElementsAre("pop_minimum"));
}

TEST_F(LevelPlay, PowerUpsGiveTouchBackEvenWhenTheLastFindsNoBubble) {
  start({.winnable = true});
  for (const SExtraArcadePowerups powerups : {SExtraArcadePowerups{2, 0}, SExtraArcadePowerups{0, 2}}) {
    Scene* scene = LionTutorialLevelLayer::createScene(powerups, nullptr);
    scene->setScene();
    // The fixture's helpers work on `screen`, so it has to point to the new layer before
    // waitForPlay() is called.
    screen = static_cast<ArcadeLevelLayer*>(scene->getFirstChild());
    EXPECT_FALSE(screen->isTouchEnabled());
    Director::getInstance()->replaceScene(scene);
    waitForPlay();
    EXPECT_GE(std::ssize(screen->GetBombList()) + screen->GetTotalBubbles(kMulticolor), 1);
  }

  LevelsFactory::getInstance()->SetLevelSource([](int) {
    auto level = std::make_unique<PlannedLevel>(test::LevelPlan{.winnable = true});
    // The top row is filled with stone, so the single mine finds no bubble to change. Touch must
    // then be on straight away, since no power-up will finish later and switch it on.
    for (int col = 0; col < 11; ++col) level->setColorAt(kStone, col, 0);
    return level;
  });
  Scene* scene = LionTutorialLevelLayer::createScene({.randomMines = 1}, nullptr);
  scene->setScene();
  EXPECT_TRUE(scene->getFirstChild()->isTouchEnabled());
}

TEST_F(LevelPlay, AGiftIsGrantedAndHoldsTheControlsWhileItIsShown) {
  start();
  screen->FoundGift();
  session.wait(1);
  EXPECT_FALSE(screen->AcceptsTouches());
  EXPECT_EQ(std::to_string(rules().GetScore()), textOf("num_points"));
  session.wait(1.5f);
  EXPECT_TRUE(screen->AcceptsTouches());
  EXPECT_EQ(screen->findByName("popup_surprize"), nullptr);
}

TEST_F(LevelPlay, TheLevelsThatTeachABoostOpenWithKnownColoursOnEveryAttempt) {
  const auto shooter = [&] {
    return std::pair{screen->GetMyBall()->GetColor(), screen->GetNextBall()->GetColor()};
  };
  const std::map<int, std::pair<int, int>> openings{
      {6, {kDarkBlue, kDarkBlue}}, {7, {kRed, kRed}}, {13, {kYellow, kRed}}};
  // A replay must open with the same pair as the first attempt, since the lesson relies on these
  // colours.
  for (const auto& [level, colours] : openings) {
    start({.number = level});
    EXPECT_EQ(shooter(), colours) << level;
    screen->newGameButtonClicked();
    EXPECT_EQ(shooter(), colours) << level;
    screen->newGameButtonClicked();  // Refused while the board rises.
    // The refused click must not disturb the prepared colours: the draw that follows the opening
    // pair is red at each of these levels.
    EXPECT_EQ(screen->GetNewColor(), kRed) << level;
  }
}

TEST_F(LevelPlay, TheTutorialScriptHoldsTheCannonUntilItsPopupIsAnswered) {
  start({.number = 6});
  auto* tutorial = static_cast<LionTutorialLevelLayer*>(screen);
  // The popup has to exist before a lesson state is set, because the state only opens it.
  tutorial->CreateTutorialPopup(LionTutorialLevelLayer::kFireballLesson);
  tutorial->SetTutorialState(ETutorialState::kComboLesson);
  waitForPopup("popup_tutorial");
  EXPECT_EQ(textOf("text_up_front"), "Make a 7 hits combo");
  EXPECT_FALSE(screen->AcceptsTouches());
  session.tap("play_btn");
  waitForPlay();
  // Later steps open the same popup again.
  tutorial->SetTutorialState(ETutorialState::kSwapLesson);
  waitForPopup("popup_tutorial");
  EXPECT_FALSE(screen->AcceptsTouches());
  session.tap("play_btn");
  waitForPlay();

  // This state does not last: setting it shows the goal, moves on to kGoalShown at once and marks
  // the level's tutorial as done.
  tutorial->SetTutorialState(ETutorialState::kShowGoal);
  EXPECT_EQ(tutorial->GetTutorialState(), ETutorialState::kGoalShown);
  EXPECT_TRUE(FBUserDefault::getInstance()->getTutorialDone(6));
}

TEST_F(LevelPlay, TheTutorialsBoostEntryPressesALanternAndPassesOverAKindWithoutOne) {
  start();
  auto* tutorial = static_cast<LionTutorialLevelLayer*>(screen);
  const auto press = [&](BoostTypes kind) {
    auto* item = makeAutoreleased<MenuItem>();
    // The handler learns the kind of boost from the tag of the item that was clicked.
    item->setTag(static_cast<int>(kind));
    tutorial->OnBoostClicked(item);
    session.wait(1);
  };
  // No lantern exists for this kind, so the click must open nothing and must not leave the
  // controls locked.
  press(BoostTypes::Sniper);
  EXPECT_THAT(dev::openPopups(), IsEmpty());
  EXPECT_TRUE(screen->AcceptsTouches());

  press(BoostTypes::Bomb);
  EXPECT_THAT(dev::openPopups(), ElementsAre("boost_shop"));
  session.tap("x_btn");
  waitForPlay();
}

TEST_F(LevelPlay, AHintHoldsTheTouchesUntilItsSpotlightAndItsTextAreUp) {
  start();
  HighlightLayer* spotlight = HighlightLayer::create();
  Node* text = Node::create();
  for (Node* node : {static_cast<Node*>(spotlight), text}) {
    // Both nodes start hidden, so any that is visible later was shown by the hint itself.
    node->setVisible(false);
    screen->addChild(node);
  }
  auto* tutorial = static_cast<LionTutorialLevelLayer*>(screen);
  tutorial->SetHintNodes(spotlight, text);
  tutorial->ShowTutorialDelay(1);
  session.wait(2);
  EXPECT_TRUE(spotlight->isVisible());
  // Two seconds in, the spotlight is up but the text is not, and touch must still be off. It comes
  // back together with the text, so a tap cannot dismiss a hint that nobody could read yet.
  EXPECT_FALSE(text->isVisible() || screen->isTouchEnabled());
  session.wait(1);
  EXPECT_TRUE(text->isVisible() && screen->isTouchEnabled());
}

}  // namespace
