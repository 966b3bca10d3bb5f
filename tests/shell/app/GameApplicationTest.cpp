/*
 * Launches the app and sends it to the background and back, then reads the outcome from the
 * settings, the shared state and the recorded host calls. The wall clock is moved between leaving
 * and returning, so a long absence costs the test no time.
 */
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Clock.h"
#include "tests/shell/app/AppTest.h"

using namespace engine;

namespace {

class GameApplicationTest : public test::AppTest {
 protected:
  void stayAway(float seconds) {
    session.setInBackground(true);
    Clock::shiftWallClock(seconds);
    session.setInBackground(false);
  }
};

TEST_F(GameApplicationTest, AFirstLaunchShowsTheSplashForASecond) {
  session.launch();
  session.wait(0.9f);
  EXPECT_EQ(dev::currentScreen(), "splash");
  session.wait(0.5f);
  EXPECT_EQ(dev::currentScreen(), "welcome");
  EXPECT_EQ(settings.getInt("CurrentSession"), 1);
  EXPECT_EQ(countCalls("setUser"), 0);
}

TEST_F(GameApplicationTest, ALaterLaunchRemembersTheUser) {
  settings.setInt("CurrentSession", 4);
  settings.setString("last_logged_user", "77");
  session.launch();
  EXPECT_EQ(settings.getInt("CurrentSession"), 5);
  EXPECT_EQ(FBUserDefault::getInstance()->getUser(), "77");
  EXPECT_EQ(countCalls("setUser"), 1);
}

TEST_F(GameApplicationTest, ARatingCountsOnlyAfterMoreThanTenSecondsAway) {
  session.launch();
  // After exactly 10 seconds away the rating is taken back, after 11 it stands. Without a tap it
  // stays even after 1 second.
  for (const auto& [tapped, seconds, rated] :
       {std::tuple(true, 10, false), {true, 11, true}, {false, 1, true}}) {
    settings.setBool("rated", true);
    settings.setBool("OnRateClicked", tapped);
    shared().rateTapTime = static_cast<int>(Clock::nowSeconds());
    stayAway(static_cast<float>(seconds));
    EXPECT_EQ(settings.getBool("rated"), rated) << seconds;
    EXPECT_FALSE(settings.getBool("OnRateClicked"));
  }
  // The total is the sum of the three absences, 10 + 11 + 1.
  EXPECT_EQ(shared().GetTotalPlayedTime(), 22);
}

TEST_F(GameApplicationTest, ReportsResumesOnTheMapButForTheFirst) {
  launchToWelcome();
  stayAway(1);
  session.goToMap();
  // The first return to the map goes unreported, and the earlier one on the welcome screen does
  // not count as that first.
  stayAway(1);
  EXPECT_EQ(countCalls("gameResumed"), 0);
  stayAway(1);
  EXPECT_EQ(countCalls("gameResumed"), 1);
}

}  // namespace
