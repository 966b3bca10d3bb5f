/*
 * Follows the welcome screen from launch to its buttons and popups: it merges a waiting list of
 * level results into the stored progress, adds offline coins, may offer an update and asks before
 * it quits. The tests fill the storage and the scripted host before the launch, because the screen
 * reads them while it starts. Once its start button can be found the merge is done, so the results
 * can be checked at once.
 */
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "tests/shell/app/AppTest.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WelcomeScreenTest : public test::AppTest {
 protected:
  std::pair<int, int> stored(int index) const {
    return {store.getLevelStars(index), store.getLevelScore(index)};
  }

  void pressBack() {
    session.pressKey(Key::Back);
    settle();
  }

  FBUserDefault& store = *FBUserDefault::getInstance();
};

TEST_F(WelcomeScreenTest, MergesTheBetterOfEachResult) {
  // Stars come from the score, not from the entry. The expected values fit limits of 1000 and 2000
  // points times the level number, ten times the figures set here, with numbers one above the
  // indexes. Index 4 is level 5, so 4999 misses the 5000 for two stars by a point, while index 5
  // is level 6 and 12000 just earns three.
  puzzle::LevelsFactory::getInstance()->SetLevelSource([](int number) {
    auto level = LevelCase::getInstance()->GetLevelByIndex(1, 0);
    level->SetStar2Score(100 * number);
    level->SetStar3Score(200 * number);
    return level;
  });
  store.storeLevelResult(1, 3, 500);
  store.storeLevelResult(2, 1, 3000);
  store.storeLevelResult(3, 2, 10);
  store.setLevelStarsAndScores("level_1_1_600/level_2_3_5/level_3_99_20/level_4_3_4999/level_5_0_12000/");
  launchToWelcome();

  // Stars and score are merged apart: the 3 stars stay from the old result although the better
  // score of 600 comes from the list.
  EXPECT_EQ(stored(1), std::pair(3, 600));
  EXPECT_EQ(stored(2), std::pair(2, 3000));
  EXPECT_EQ(stored(3), std::pair(2, 20));
  EXPECT_EQ(stored(4), std::pair(1, 4999));
  EXPECT_EQ(stored(5), std::pair(3, 12000));
  EXPECT_EQ(store.getLevelStarsAndScores(), "");
  // The highest index with a result is 5, which is level 6, so level 7 is next.
  EXPECT_EQ(puzzle::LevelsFactory::getInstance()->GetCurrentLevel(), 7);
}

TEST_F(WelcomeScreenTest, SkipsEmptyAndMalformedEntries) {
  // Empty parts, missing fields, a letter for a number, the indexes -1 and 1000 and a score too
  // large for an int must leave no result behind, nor stop the launch.
  store.setLevelStarsAndScores(
      "//level_0/level_x_1_1/level_-1_3_50/level_1000_3_50/level_0_1_99999999999/rubbish/");
  launchToWelcome();
  EXPECT_EQ(stored(0), std::pair(-1, -1));
  EXPECT_EQ(shared().GetUserGreatestLevel(), 0);
  EXPECT_EQ(shared().GetUserCurrentLevel(), 1);
}

TEST_F(WelcomeScreenTest, StepsItsBarEveryFiftyEntriesAndKeepsTheListUntilTheEnd) {
  std::string entries;
  for (int index = 0; index < 120; ++index) entries += format("level_%d_1_100/", index);
  store.setLevelStarsAndScores(entries);
  session.launch();
  session.waitUntil([] { return dev::currentScreen() == "welcome"; });
  const RefPtr<Node> bar = Director::getInstance()->getRunningLayer<Node>()->getChildByTag(1111192);

  std::set<float> steps;
  session.waitUntil([&] {
    // Read only while no action moves the bar, to catch its resting values and not those in
    // between. After 50 of 120 entries it stands at 41, after 100 at 83, both cut to whole
    // numbers.
    if (!bar->hasRunningActions()) steps.insert(static_cast<ProgressBar&>(*bar).getPercentage());
    // The list is emptied no sooner than the bar goes, so a launch broken off halfway still finds
    // its entries the next time.
    EXPECT_EQ(store.getLevelStarsAndScores().empty(), !bar->isVisible());
    return !bar->isVisible();
  });
  EXPECT_THAT(steps, ElementsAre(0, 41, 83));
  EXPECT_EQ(shared().GetUserGreatestLevel(), 120);
}

TEST_F(WelcomeScreenTest, MovesOfflineCoinsIntoTheBalanceOnce) {
  settings.setInt("offline_coins", 40);
  launchToWelcome();
  EXPECT_EQ(Wallet::getInstance()->GetCoinsCount(), Wallet::kStartingCoins + 40);
  // Cleared once it has been added, or the next launch would pay the 40 coins again.
  EXPECT_EQ(settings.getInt("offline_coins"), 0);
  // The default of true makes this fail if the flag was never written.
  EXPECT_FALSE(settings.getBool("excludeOfflineCoins", true));
}

TEST_F(WelcomeScreenTest, GivesANewUserOfTheBackendTheGift) {
  dev::LoopbackBackend backend({.isNew = true});
  backend.deploy();
  host.setOnline(true);
  host.setLoggedIn(dev::LoopbackBackend::kToken);
  launchToWelcome();
  session.waitForNetwork();
  EXPECT_EQ(store.getUser(), dev::LoopbackBackend::kUserId);
  EXPECT_EQ(Wallet::getInstance()->GetCoinsCount(), 60);
  EXPECT_EQ(backend.getState().coins, 60);
}

TEST_F(WelcomeScreenTest, OffersAnUpdateBeforeItsButtons) {
  const std::string link = "https://example.org/update";
  host.setAnswer("getVersionUpdateData", HostResult::ofObject({{"link", link}, {"force", true}}));
  session.launch();
  session.wait(3);
  tapAndSettle("update_btn");
  EXPECT_THAT(host.getOpenedLinks(), ElementsAre(link));
  // Opening the link does not let the player go on. The start button comes after the skip button,
  // which is there even with force set.
  EXPECT_FALSE(dev::findButton("welcome_btn.png"));

  tapAndSettle("skip_btn");
  tapAndSettle("welcome_btn.png");
  EXPECT_EQ(dev::currentScreen(), "map");
}

TEST_F(WelcomeScreenTest, AStartFromANotificationGoesStraightToTheMap) {
  host.setAnswer("getIfFromNotificationOnce", HostResult::of(true));
  session.launch();
  // Nothing is tapped here, so the screen has to move on to the map by itself.
  session.wait(2.2f);
  EXPECT_EQ(dev::currentScreen(), "map");
}

TEST_F(WelcomeScreenTest, TheRateButtonOpensTheStoreBeforeItTellsAnalyticsAndTheExitPopupsAfter) {
  launchToWelcome();
  std::vector<std::string> calls;
  // Both kinds of call go into one list, because the test is about their order. An event is noted
  // by its second argument.
  host.setCallListener([&](const HostMethod& method, ScriptedHost::Arguments arguments) {
    const std::string name = method.name;
    if (name == "trackEvent") calls.push_back(std::get<std::string>(arguments[1]));
    if (name == "rateUsClicked") calls.push_back(name);
  });
  session.tap("rate_us_btn.png");
  pressBack();
  session.tap("rateus_btn");
  // A tap on either rate button reports two events. The button on the screen calls the host ahead
  // of them, the one in the popup after them.
  EXPECT_THAT(calls,
              ElementsAre("rateUsClicked", "clicked_welcome", "clicked_welcome", "clicked_welcome_backbutton",
                          "clicked_welcome_backbutton", "rateUsClicked"));
}

TEST_F(WelcomeScreenTest, TheBackKeyAsksBeforeItQuits) {
  launchToWelcome();
  pressBack();
  EXPECT_FALSE(dev::findButton("welcome_btn.png"));
  session.tap("rateus_btn");
  EXPECT_EQ(std::pair(countCalls("rateUsClicked"), countCalls("trackEvent")), std::pair(1L, 2L));
  session.tap("moregames_btn");
  // The popup is still open after both taps: had one of them closed it, this key would have opened
  // it again and the list would not be empty.
  pressBack();
  EXPECT_THAT(dev::openPopups(), IsEmpty());

  // After a lost level the back key brings another popup, one with a button to stay and none to
  // rate.
  shared().SetDidLastWin(false);
  pressBack();
  EXPECT_FALSE(dev::findButton("rateus_btn"));
  tapAndSettle("stay_btn");
  EXPECT_TRUE(dev::findButton("welcome_btn.png"));

  pressBack();
  tapAndSettle("exit_btn");
  EXPECT_TRUE(Director::getInstance()->hasQuit());
}

}  // namespace
