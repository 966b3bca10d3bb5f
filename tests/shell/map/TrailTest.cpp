/*
 * Checks the map's trail: where buttons, marker and coins stand, which levels are open, and what
 * changes when the player comes back from a level. Most tests set progress with a script, open the
 * map, change the store or call the map directly, and then look for nodes by image name. Levels
 * have two countings here: isOpen and the scripts count from 1, while GetLevelButton and the store
 * count from 0. The last test leaves the map aside and takes one page image through loading and
 * release.
 */
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/map/LazyNodeMap.h"
#include "Classes/shell/map/MapCoins.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "tests/shell/map/MapTest.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using testing::SizeIs;

namespace {

class Trail : public MapTest {
 protected:
  /// So that the daily bonus stays out of the way.
  Trail() { Settings::getInstance()->setInt("daily_time", static_cast<int>(Clock::nowSeconds())); }

  // The helpers take the first match with at(), so they throw if the map is not on screen yet.
  static Node& marker() { return *findAll("hat_teddy.png").at(0); }
  static Node& aura() { return *findAll("level_burron_aura.png").at(0); }
  static auto coins() { return findAll("coin_map_idle_00.png"); }
};

TEST_F(Trail, ButtonsLieOnTheirPointsAndOnlyThoseUpToTheFrontierAreOpen) {
  play("progress 15\nmap");
  const float scale = 720.0f / 1024;
  // Half a button's width before scaling, 71.25. The first button's x is therefore (330 + 71.25) *
  // 720 / 1024, about 282.1.
  const float half = 1.5f * 95 / 2;
  EXPECT_LT(map().GetLevelButton(0)->getPosition().distance(Vec2(330 + half, 1600 - 1197 - half) * scale),
            0.01);
  EXPECT_LT(map().GetLevelButton(15)->getPosition().distance(Vec2(125 + half, 3200 - 1160 - half) * scale),
            0.01);
  // Fifteen levels are done, so the sixteenth is the frontier and the last one open.
  EXPECT_TRUE(isOpen(16));
  EXPECT_FALSE(isOpen(17));
  // Stars repeat as 1, 2, 3 over the finished levels, so fifteen levels give five times six.
  EXPECT_THAT(findAll("star.png"), SizeIs(30));
  EXPECT_EQ(aura().getPosition(), map().GetLevelButton(15)->getPosition());
  // An untouched trail has 80 coins, as the reset test shows; three went with the fifteen finished
  // levels.
  EXPECT_THAT(coins(), SizeIs(77));

  // The clouds make the map taller, which must not move the marker: it only bobs.
  const Vec2 aboveButton = map().GetLevelButton(15)->getPosition() + Vec2(0, 3 * half * scale);
  EXPECT_LE(marker().getPosition().distance(aboveButton), 3.01);
}

TEST_F(Trail, TheMarkerAndTheCoinOfItsLevelAreCentredOneButtonWidthAboveTheButton) {
  play("progress 2\nmap");
  const puzzle::DefaultBubbleMenuItem& button = *map().GetLevelButton(2);
  const float width = button.getContentSize().width * button.getBaseScale().x;
  const Vec2 point = button.getPosition() + Vec2(0, 1.5f * width);
  EXPECT_LE(marker().getBoundingBox().center().distance(point), 3.01);  // It bobs.

  const auto byDistance = [&](const Node* node) { return node->getPosition().distance(point); };
  // All coins share one image name, so the one of this level is found as the nearest to the point.
  const Rect coin = std::ranges::min(coins(), {}, byDistance)->getBoundingBox();
  EXPECT_NEAR(coin.center().x, point.x, 0.01);
  // The hop only goes upwards, so the coin may be above the point by part of its height but not
  // below it.
  EXPECT_GE(coin.center().y, point.y - 0.01);
  EXPECT_LE(coin.center().y, point.y + 0.64f * coin.size.height);  // It hops.
}

TEST_F(Trail, AReturnShowsBetterStarsAndTakesCollectedCoinsAway) {
  play("progress 2\nmap\nstart 1");
  // The store changes while the level is on screen, so the map has to pick up the new values on
  // its return. Level 0 goes from 1 star to 3, level 1 keeps its 2, and level 2 is won with 1,
  // which opens the fourth level.
  FBUserDefault::getInstance()->setLevelStars(0, 3);
  FBUserDefault::getInstance()->setLevelScore(2, 500);
  FBUserDefault::getInstance()->setLevelStars(2, 1);
  puzzle::mapCoins::collect(2);
  leaveLevel();
  EXPECT_THAT(findAll("star.png"), SizeIs(3 + 2 + 1));
  EXPECT_THAT(coins(), SizeIs(79));
  EXPECT_TRUE(isOpen(4));
}

TEST_F(Trail, WinningTheLastLevelPutsTheAuraOut) {
  play("progress 399\nmap\nstart 400");
  FBUserDefault::getInstance()->setLevelScore(399, 500);
  leaveLevel();
  // Index 399 is the last level. No button follows it, so the aura has nowhere to go and the
  // marker stays where it was.
  EXPECT_FALSE(aura().isVisible());
  EXPECT_NEAR(marker().getPositionX(), map().GetLevelButton(399)->getPositionX(), 1);
}

TEST_F(Trail, AnimationsRunOnceEachAfterEveryVisitToALevel) {
  play("progress 1\nmap");
  // Two visits are needed, because an animation started again on each return would show up as a
  // second running action.
  for (int visit = 0; visit < 2; ++visit) {
    visitAndLeave(2);
    EXPECT_EQ(marker().getRunningActionCount(), 1);
    play("tap level 1\nwait 2");
    for (const Node* node : {&marker(), &aura(), coins().at(0), findAll("laoding_bar.png").at(0),
                             findAll("mapui_coin.png").at(0)}) {
      EXPECT_EQ(node->getRunningActionCount(), 1) << node->getName();
    }
    EXPECT_EQ(map().GetLevelButton(1)->getRunningActionCount(), 1);
    // The first level is done and the second is the frontier, so the third button is still locked
    // and must stand still.
    EXPECT_FALSE(map().GetLevelButton(2)->hasRunningActions());
    play("key back\nuntil popups none");
  }
}

TEST_F(Trail, OnlyThePagesInSightStayAttachedAndAScrollHidesTheMenuForASecond) {
  play("progress 200\nmap\nwait 2");
  // A button counts as running only while its page is attached to the scene, which makes isRunning
  // a test for the page.
  EXPECT_TRUE(map().GetLevelButton(200)->isRunning());
  EXPECT_FALSE(map().GetLevelButton(0)->isRunning());

  map().ScrollToHeight(0);
  // The menu is still hidden half a second after the scroll and is back by one and a half.
  play(
      "wait 0.5\nexpect buttons lacks mapui_settings_btn.png\nwait 1\nexpect buttons has "
      "mapui_settings_btn.png");
  EXPECT_TRUE(map().GetLevelButton(0)->isRunning());
  EXPECT_FALSE(map().GetLevelButton(200)->isRunning());
  EXPECT_LE(findAll("map_trail.jpg").size(), 3u);
}

TEST_F(Trail, AResetOfProgressLocksTheTrailAgain) {
  play("progress 9\nmap\nwait 1\ntap mapui_settings_btn.png\nwait 1");
  map().settingsResetDataClicked();
  play("wait 1\ntap yes_btn\nuntil popups none");
  EXPECT_FALSE(isOpen(2));
  EXPECT_THAT(findAll("star.png"), SizeIs(0));
  EXPECT_THAT(coins(), SizeIs(80));
  // Starting a level shows that the map still works after the reset.
  play("start 1");
}

TEST_F(Trail, TheExitPopupOpensAgainAndAgainAndMakesWayForMoreGames) {
  session.getHost().setAnswer("hasAdForUnit", HostResult::of(true));
  session.getHost().setAnswer("adForUnit",
                              HostResult::ofObject({{"ad", "ad.png"}, {"ad_image_arr", dev::makePng(64)}}));
  // The popup is opened three times: once to stay, once to go to another screen, from which the
  // map must return without a popup, and once to quit.
  play(R"(
    map
    key back
    wait 1
    tap stay_btn
    until popups none
    key back
    wait 1
    tap moregames_btn
    wait 1
    expect screen other
    key back
    until screen map
    expect popups none
    key back
    wait 1
    tap exit_btn
    wait 0.1)");
  EXPECT_TRUE(Director::getInstance()->hasQuit());
}

TEST_F(Trail, ANextLevelOfferedOnTheWayBackCanBeStarted) {
  play("progress 2\nmap\nstart 1");
  // The popup is asked for while the level is still on screen, and must appear once the map's
  // scene is back.
  map().OpenPreLevelCommon(3);
  Director::getInstance()->replaceScene(Scene::createWith(&map()));
  play("wait 1\nexpect popups start_game\ntap go_btn\nuntil can_shoot true\nexpect level 3");
}

TEST_F(Trail, FoundCoinsLeadOnToTheLevelAndItsGoal) {
  play("map");
  map().findCoinsOnMap(2);
  play("wait 1\ntap play_btn\nuntil popups start_game\nwait 1");
  map().InfoClicked();
  // The goal popup covers the start popup, so go_btn cannot be reached until the goal popup is
  // closed.
  play("wait 1\nexpect buttons lacks go_btn\ntap close_button\nwait 1\ntap go_btn\nuntil screen level");
}

TEST_F(Trail, APageImageLoadsInTheBackgroundAndAgainAfterItsRelease) {
  const RefPtr<LazyNodeMap> page = LazyNodeMap::create("map_trail.jpg");
  page->asyncLoad();
  // A background load is under way as soon as it is asked for but not finished, whereas forceLoad
  // below has finished when it returns.
  EXPECT_TRUE(page->isCaching() && !page->isLoaded());
  EXPECT_TRUE(session.waitUntil([&] { return page->isLoaded(); }, 0.1f));
  page->releaseLoad();
  EXPECT_FALSE(page->isCaching());
  page->forceLoad();
  EXPECT_TRUE(page->isLoaded());
}

}  // namespace
