/*
 * Plays levels to a win or a loss and checks what follows: the offer to continue, the stored
 * result, the coins, the popups and the replay. The tests act through the session (taps, keys,
 * waits, a scripted host) and then read the screen, the rules, the wallet and the stored records.
 * The usual order is start(), shots until the level is decided, then a wait for the popup that
 * should come. Levels count from 1 but their stored records from 0, so level 3 is read at index 2.
 * A lost level ends in the popup named win_game too.
 */
#include "Classes/gameplay/screen/LevelProgress.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/widgets/CoinBar.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "tests/gameplay/screen/LevelScreen.h"

using namespace engine;
using namespace puzzle;
using namespace testing;
using test::PlannedLevel;

namespace {

class LevelEnd : public test::LevelScreen {
 protected:
  static constexpr const char* kCoinBar = "mapui_wood_bg.png";

  static FBUserDefault& store() { return *FBUserDefault::getInstance(); }

  void offerVideos(ScriptedHost::Video video) {
    session.getHost().setOnline(true);
    session.getHost().setVideo(video);
  }

  /// Checks every frame until the result is up.
  void expectNoControlsUntilResult() {
    // Back and Menu are pressed after the buttons were checked, so a key that is still obeyed
    // opens something that a later frame or the final list can catch. HasFailure() ends the wait
    // at the first failed check instead of repeating it for every frame that follows.
    ASSERT_TRUE(session.waitUntil([&] {
      for (const char* button : {kBombLantern, kMenuButton, kExtraShots, "swap_arrow.png"}) {
        EXPECT_FALSE(canTap(button)) << button;
      }
      session.pressKey(Key::Back);
      session.pressKey(Key::Menu);
      return screen->IsResultShown() || HasFailure();
    }));
    // The result must stand alone: a menu that one of the key presses opened and left behind fails
    // here.
    EXPECT_THAT(dev::openPopups(), ElementsAre("win_game"));
  }
};

TEST_F(LevelEnd, AWinIsShownAndStoredWithItsCoinGift) {
  start({.winnable = true, .number = 3, .moves = 5});
  winAndWaitFor();
  const int score = rules().GetScore();
  // Two stars need a score from kStar2 up to just below kStar3, which is why the centre star is
  // lit below and the right one is not.
  ASSERT_THAT(score, AllOf(Ge(PlannedLevel::kStar2), Lt(PlannedLevel::kStar3)));
  EXPECT_EQ(textOf("score_font"), std::to_string(score));
  EXPECT_EQ(screen->GetTopBar()->getDollsFreedLabel()->getString(), "1");
  EXPECT_TRUE(shows("star_full_center"));
  EXPECT_FALSE(shows("star_full_right"));
  EXPECT_FALSE(shows("share_btn"));
  EXPECT_EQ(store().getLevelScore(2), score);
  EXPECT_EQ(store().getLevelStars(2), 2);
  // An attempt starts with 30 coins, so the first win has paid 5. The replay wins again and must
  // stay at 35, because the gift is paid once for a level.
  EXPECT_EQ(coins(), 35);

  session.tap("replay_btn");
  waitForPlay();
  winAndWaitFor();
  EXPECT_FALSE(shows("earn_pannel"));
  EXPECT_EQ(coins(), 35);
}

TEST_F(LevelEnd, AWinIsSavedBeforeItsBonusAndTheBonusBeforeTheLastLevelsPause) {
  settings().setInt("lost_levels_count", 3);
  store().setLevelScore(398, 1);
  start({.winnable = true, .number = 400, .moves = 5});
  shoot();
  // The game is over before the bonus is played, and the record must already hold the score of
  // that moment with 1 star. The second wait reaches the end of the bonus, by which time the same
  // record must have risen to 2 stars.
  ASSERT_TRUE(session.waitUntil([&] { return rules().IsGameOver(); }));
  EXPECT_EQ(store().getLevelScore(399), rules().GetScore());
  EXPECT_EQ(store().getLevelStars(399), 1);
  EXPECT_EQ(settings().getInt("lost_levels_count"), 0);

  ASSERT_TRUE(session.waitUntil([&] { return screen->IsLevelWon(); }));
  EXPECT_EQ(store().getLevelScore(399), rules().GetScore());
  EXPECT_EQ(store().getLevelStars(399), 2);
}

TEST_F(LevelEnd, TheBestScoreAndTheBestStarsAreEachKept) {
  progress::recordWin(1, 900, 3);
  // Score and stars are compared separately: 900 with 3 stars followed by 1200 with 1 star leaves
  // 1200 and 3.
  progress::recordWin(1, 1200, 1);
  EXPECT_EQ(store().getLevelStars(0), 3);
  EXPECT_EQ(store().getLevelScore(0), 1200);

  progress::recordWin(2, 1200, 1);
  progress::recordWin(2, 900, 2);
  // The early save obeys the same rule and must not lower a record: 100 points with 1 star leave
  // 1200 and 2 as they were.
  progress::secureWin(2, 100, 1);
  EXPECT_EQ(store().getLevelStars(1), 2);
  EXPECT_EQ(store().getLevelScore(1), 1200);

  // Granted while the level was played, so the shared record has not seen it.
  store().storeLevelResult(2, 2, 5000);
  // The store call takes an index and puts the stars before the score, while recordWin() takes a
  // level number and the score first. Both mean level 3 here, and 700 with 1 star must lose to the
  // stored 5000 with 2.
  progress::recordWin(3, 700, 1);
  EXPECT_EQ(store().getLevelStars(2), 2);
  EXPECT_EQ(store().getLevelScore(2), 5000);
}

TEST_F(LevelEnd, AFingerHeldThroughTheLastShotDoesNotFireUnderTheOffer) {
  start({.moves = 1});
  shoot();
  // The finger goes down while the last shot is under way and comes up with the offer open.
  // Lifting it is what would fire, so the wait gives a stray shot time to land before the counts
  // are read.
  session.touchDown(straightUp());
  waitForPopup("out_of_bubbles");
  session.touchUp(straightUp());
  session.wait(2);
  EXPECT_EQ(rules().GetCurrentMoves(), 0);
  EXPECT_EQ(screen->GetTotalBubbles(kRed), 12);
}

TEST_F(LevelEnd, CoinsBuyFiveMovesAndAFireballAndNoKeyUndoesThat) {
  start();
  runOutOfMoves();
  EXPECT_TRUE(shows(kCoinBar));
  session.tap("outof_buy_btn");
  // Back comes straight after the purchase, before play has resumed, and must neither cancel it
  // nor close anything else.
  session.pressKey(Key::Back);
  waitForPlay();
  EXPECT_EQ(rules().GetCurrentMoves(), 5);
  EXPECT_EQ(coins(), 15);
  EXPECT_TRUE(screen->HasFireballLantern());
  EXPECT_FALSE(shows(kCoinBar));

  // The price is 15, so 14 coins are one short: the tap must leave both the offer and the coins
  // untouched.
  Wallet::getInstance()->SetCoinsCount(14);
  runOutOfMoves();
  session.tap("outof_buy_btn");
  EXPECT_TRUE(screen->IsContinueOffered());
  EXPECT_EQ(coins(), 14);
}

TEST_F(LevelEnd, TheOfferShowsThePriceThatItCharges) {
  session.getHost().setAnswer("getPriceMultiplier", HostResult::of(1.5));
  start();
  runOutOfMoves();
  // 15 times 1.5 is 22.5, cut to 22. The label and the charge must round alike, so 30 coins become
  // 8.
  EXPECT_EQ(textOf("price_font"), "22");
  session.tap("outof_buy_btn");
  EXPECT_EQ(coins(), 8);
}

TEST_F(LevelEnd, ThreeVideosAreOfferedForEachAttempt) {
  offerVideos(ScriptedHost::Video::Watched);
  start();
  for (int video = 0; video < 3; ++video) {
    runOutOfMoves();
    session.tap("watch_ads_ico");
    waitForPlay();
    EXPECT_EQ(rules().GetCurrentMoves(), 3);
  }
  // The fourth offer of the attempt comes without a usable video button. Giving up and replaying
  // starts a new attempt, which must bring the button back.
  runOutOfMoves();
  EXPECT_FALSE(canTap("watch_ads_ico"));

  session.tap("x_btn");
  waitForPopup("win_game");
  session.tap("replay_btn");
  waitForPlay();
  runOutOfMoves();
  EXPECT_TRUE(canTap("watch_ads_ico"));
}

TEST_F(LevelEnd, ASkippedOrUnreachableVideoLeavesTheOfferOpen) {
  offerVideos(ScriptedHost::Video::Skipped);
  start();
  runOutOfMoves();
  session.tap("watch_ads_ico");
  session.wait(1);
  EXPECT_TRUE(screen->IsContinueOffered());

  // Without a connection the tap opens an error popup over the offer. Back closes only that popup,
  // and the offer must be usable again.
  session.getHost().setOnline(false);
  session.tap("watch_ads_ico");
  session.wait(1);
  EXPECT_EQ(textOf("error_title"), "Failed to show video");
  session.pressKey(Key::Back);
  waitForPopup("out_of_bubbles");
  EXPECT_TRUE(canTap("outof_buy_btn"));
}

TEST_F(LevelEnd, AVideoThatEndsAfterTheOfferOrTheScreenIsIgnored) {
  offerVideos(ScriptedHost::Video::Watched);
  // The short delay lets the answer come once the offer is closed, the long one can outlast the
  // screen itself. In neither case may the three moves of a watched video reach a level.
  for (const float delay : {1.0f, 10.0f}) {
    session.getHost().setAnswerDelay(delay);
    start();
    runOutOfMoves();
    session.tap("watch_ads_ico");
    session.tap("x_btn");
    waitForPopup("win_game");
    EXPECT_EQ(rules().GetCurrentMoves(), 0);
    start();
    // Waiting the whole delay again makes sure that a late answer has arrived, and the new attempt
    // must still have its own 20 moves.
    session.wait(delay);
    EXPECT_EQ(rules().GetCurrentMoves(), 20);
  }
}

TEST_F(LevelEnd, NothingTakesInputDuringTheLossBanner) {
  start({.moves = 6});
  // One turn takes the count from 6 to 5, where the extra shots are offered, so that button exists
  // when the helper checks that it cannot be tapped.
  playTurns(1);
  runOutOfMoves();
  session.tap("x_btn");
  expectNoControlsUntilResult();
  EXPECT_TRUE(shows("lost_txt"));
  EXPECT_FALSE(canTap("next_btn"));
  EXPECT_EQ(store().getLevelScore(0), FBUserDefault::kNeverPlayed);
}

struct SquatWindow : test::LevelScreen {
  SquatWindow() : LevelScreen({768, 1024}) {}
};

TEST_F(SquatWindow, TheShopAndTheOfferStandBelowTheCoinBar) {
  const auto expectClear = [&](const char* name, int barTag) {
    const Rect popup = ui::find<BasePopUp>(screen, name)->GetRoot()->getWorldBoundingBox();
    // Half a unit of tolerance absorbs rounding, both here against the lower edge of the coin bar
    // and below against the bottom of the screen.
    EXPECT_LT(popup.maxY(), screen->getChildByTag(barTag)->getBoundingBox().minY() + 0.5f) << name;
    EXPECT_GT(popup.minY(), -0.5f) << name;
  };
  start();
  session.tap(kBombLantern);
  waitForPopup("boost_shop");
  expectClear("boost_shop", CoinBar::kShopTag);
  session.tap("x_btn");
  waitForPlay();
  runOutOfMoves();
  expectClear("out_of_bubbles", CoinBar::kOfferTag);
}

/// The button that is pressed while the deciding shot is in the air.
class LevelEndUnder : public LevelEnd, public WithParamInterface<const char*> {
 protected:
  void interruptLastShot(bool winnable) {
    start({.winnable = winnable});
    // Ending a turn at 5 moves brings up the extra shots button, one of the parameters. The count
    // then drops to 1 so that the next shot decides the level.
    rules().SetCurrentMoves(5);
    screen->TurnEnded(nullptr);
    rules().SetCurrentMoves(1);
    shoot();
    // The parameter is a C string, so one side has to be a std::string for the texts to be
    // compared and not the pointers.
    GetParam() == std::string("back") ? session.pressKey(Key::Back) : session.tap(GetParam());
  }
};

TEST_P(LevelEndUnder, AWinClosesItAndTheNextAttemptIsUnharmed) {
  interruptLastShot(true);
  ASSERT_TRUE(session.waitUntil([&] { return rules().IsGameOver(); }));
  // What the button opened closes by itself, with no key pressed, before a coin can go on it.
  EXPECT_TRUE(session.waitUntil([&] { return dev::openPopups().empty(); }));
  expectNoControlsUntilResult();
  EXPECT_FALSE(shows(kCoinBar));
  // The helper pressed Menu in every frame. None of those presses may open the menu late, after
  // the result is up.
  session.wait(0.5f);
  EXPECT_FALSE(canTap(kMenuReplay));

  session.tap("replay_btn");
  waitForPlay();
  session.pressKey(Key::Menu);
  session.wait(0.2f);
  EXPECT_TRUE(canTap(kMenuReplay));
}

TEST_P(LevelEndUnder, TheOfferReplacesIt) {
  interruptLastShot(false);
  waitForPopup("out_of_bubbles");
  EXPECT_FALSE(canTap(kExtraShots));
  session.tap("outof_buy_btn");
  waitForPlay();
  EXPECT_FALSE(shows(kCoinBar));
  EXPECT_TRUE(canTap(kMenuButton));
}

// Test names may hold only letters, digits and underscores, so the file names are cut before their
// dots. The first four characters (back, menu, bomb, extr) are still distinct, as they must be.
INSTANTIATE_TEST_SUITE_P(, LevelEndUnder,
                         Values("back", "menu_btn.png", "bomb_empty.png", "extra_bubble_btn.png"),
                         [](const auto& test) { return std::string(test.param).substr(0, 4); });

TEST_F(LevelEnd, AReplayAtAnyMomentOfAWinningShotStartsClean) {
  start({.winnable = true, .moves = 8});
  // Each round interrupts the winning shot 0.15 seconds later than the one before. The wait's
  // result is ignored on purpose: running out of time is the normal case, and the loop ends once
  // the result comes up first.
  for (float moment = 0; moment < 4.5f; moment += 0.15f) {
    SCOPED_TRACE(moment);
    shoot();
    session.waitUntil([&] { return screen->IsResultShown(); }, moment);
    if (screen->IsResultShown()) break;
    screen->newGameButtonClicked();
    EXPECT_EQ(screen->GetDollsFreed(), 0) << "at once, as the counter shows";
    // Six seconds let anything left over from the abandoned shot go off, so that a late score,
    // star or popup shows in the checks.
    session.wait(6);

    ASSERT_TRUE(dev::canShoot());
    EXPECT_THAT(dev::openPopups(), IsEmpty());
    EXPECT_EQ(rules().GetCurrentMoves(), 8);
    EXPECT_EQ(rules().GetScore(), 0);
    EXPECT_EQ(screen->GetTotalBubbles(kRed), 11);
    EXPECT_EQ(screen->GetTopBar()->getLitStarCount(), 0);
    EXPECT_EQ(screen->GetTopBar()->getScoreBar()->getPercentage(), 0);
    EXPECT_EQ(screen->GetTopBar()->getDollsFreedLabel()->getString(), "0");
    EXPECT_TRUE(screen->GetMyBall()->GetSprite()->isVisible());
    EXPECT_EQ(screen->GetMyBall()->GetPosition(), screen->GetCannonPosition());
  }
}

TEST_F(LevelEnd, FiftyReplaysLeaveNoObjectBehind) {
  start({.winnable = true, .number = 7, .moves = 3});
  // A rating prompt would open in place of the result that winAndWaitFor() expects.
  SharedMembers::getInstance()->SetLastShowRateToNow();
  std::size_t afterSecond = 0;
  for (int replay = 1; replay <= 50; ++replay) {
    winAndWaitFor();
    session.wait(8);
    session.tap("replay_btn");
    session.wait(4);
    // The baseline is taken after the second replay, so objects that are made once and then kept
    // do not count as leaks. The same point of the fiftieth round must have exactly as many.
    if (replay == 2) afterSecond = Ref::getLiveCount();
  }
  EXPECT_EQ(Ref::getLiveCount(), afterSecond);
}

TEST_F(LevelEnd, EachAttemptAsksTheHostToMakeAFullScreenAdReady) {
  int loads = 0;
  session.getHost().setCallListener([&](const HostMethod& method, ScriptedHost::Arguments) {
    loads += std::string_view(method.name) == "loadFullScreenAdPopup";
  });
  start();
  EXPECT_EQ(loads, 1);
  chooseFromMenu(kMenuReplay);
  waitForPlay();
  EXPECT_EQ(loads, 2);
}

TEST_F(LevelEnd, TheRatingPromptComesAfterTheWinIsSavedAndThenRestsForThreeHours) {
  start({.winnable = true, .number = 5, .moves = 1});
  winAndWaitFor("rate_us");
  EXPECT_GT(store().getLevelScore(4), 0);
  rules().AddScore(70);  // As the last bubbles of a large drop do.
  session.tap("later_btn");
  waitForPopup("win_game");
  // The score grew by 70 while the prompt was open, yet the result must show the same number that
  // is stored.
  EXPECT_EQ(textOf("score_font"), std::to_string(store().getLevelScore(4)));

  start({.winnable = true, .number = 7, .moves = 1});
  winAndWaitFor("win_game");

  // Three hours are 10800 seconds. The win before this shift got no prompt, the one after it must.
  Clock::shiftWallClock(3 * 3600);
  start({.winnable = true, .number = 7, .moves = 1});
  winAndWaitFor("rate_us");
  session.tap("rate_now_btn");
  waitForPopup("win_game");
  EXPECT_TRUE(settings().getBool("rated"));
}

TEST_F(LevelEnd, TheLastLevelPromisesMoreOnceAndHasNoNext) {
  settings().setBool("rated", true);
  start({.winnable = true, .number = 399, .moves = 1});
  winAndWaitFor();
  // The position is kept because the button may be gone after the first tap. The second tap must
  // not skip a level or start it twice.
  const Vec2 next = *dev::findButton("next_btn");
  session.tap(next);
  session.tap(next);
  waitForPlay();
  EXPECT_EQ(SharedMembers::getInstance()->GetUserCurrentLevel(), 400);

  // The first win of level 400 must show the popup within 10 seconds, the second must let that
  // time pass without it.
  for (const bool promised : {true, false}) {
    rules().SetCurrentMoves(10);
    shoot();
    EXPECT_EQ(session.waitUntil([&] { return shows("more_levels_popup.png"); }, 10), promised);
    waitForPopup("win_game");
    EXPECT_FALSE(canTap("next_btn"));
    session.wait(2);
    session.tap("replay_btn");
    waitForPlay();
  }
}

}  // namespace
