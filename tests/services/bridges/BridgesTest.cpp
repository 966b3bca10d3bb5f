/*
 * Checks the bridges to videos, reminders, game services, analytics and achievements. Most tests
 * set how the scripted host answers, call a bridge, and look at the callbacks or at the calls the
 * host noted; where answers come later, frames are stepped first. The achievement tests need no
 * host: they override publishAchievement() to gather what would be published.
 */
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/Achievements.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/FireBase.h"
#include "Classes/services/bridges/GooglePlayServices.h"
#include "Classes/services/bridges/Notifications.h"
#include "Classes/services/bridges/VideoAds.h"
#include "engine/core/Json.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;
using test::Answers;

namespace {

using BridgesTest = test::ServicesTest;

/// Hears of one video, as the screens do.
struct Viewer : IVideoAdsObserver {
  Viewer() { VideoAds::getInstance()->AddObserver(this); }
  void VideoAdCompleted(const char*, bool skipped) override {
    outcome += skipped ? "skipped" : "watched";
    // Unregistering happens in this callback alone, so a viewer has to hear of its video before it
    // goes out of scope.
    VideoAds::getInstance()->RemoveObserver(this);
  }

  std::string outcome;
};

TEST_F(BridgesTest, OffersVideosOnlyOnlineAndTellsEveryViewer) {
  VideoAds* videos = VideoAds::getInstance();
  host->setVideo(ScriptedHost::Video::Watched);
  EXPECT_FALSE(videos->canShow());
  host->setOnline(true);
  EXPECT_TRUE(videos->canShow());

  // Both remove themselves while the answer is being handed round, which must not make the other
  // one miss it.
  Viewer level, map;
  videos->Show();
  test::stepFrames(3);
  EXPECT_EQ(level.outcome, "watched");
  EXPECT_EQ(map.outcome, "watched");
}

TEST_F(BridgesTest, AStaleAnswerPaysForNoVideo) {
  VideoAds::postVideoFinished(false);
  host->setVideo(ScriptedHost::Video::Skipped);
  // The delay lets the stale answer arrive first, so wrongly taking it would show in the outcome.
  host->setAnswerDelay(1);
  Viewer viewer;
  VideoAds::getInstance()->Show();
  test::stepSeconds(2);
  EXPECT_EQ(viewer.outcome, "skipped");
}

TEST_F(BridgesTest, NobodyWaitsForAnUnreachableHost) {
  host->setReachable(false);
  Viewer viewer;
  Answers<bool> quests;
  int continuations = 0;
  VideoAds::getInstance()->Show();
  GooglePlayServices::getInstance()->checkNewQuests(quests.keep());
  AdmobHelper::getInstance()->showInterstitial([&] { ++continuations; });
  test::stepFrames(3);
  EXPECT_EQ(viewer.outcome, "skipped");
  EXPECT_FALSE(quests.only());
  EXPECT_EQ(continuations, 1);
}

TEST_F(BridgesTest, ReplansRemindersOnlyWhileTheyAreOn) {
  Notifications* notifications = Notifications::getInstance();
  notifications->SetDailyNotifications();
  notifications->SetNotificationsStatus(false);
  notifications->SetDailyNotifications();
  EXPECT_THAT(callsOf("ClearAllNotifications"), SizeIs(2));
  EXPECT_THAT(callsOf("ScheduleNotification"),
              AllOf(SizeIs(8), Contains("120|Zindle Moor|Come claim your daily bonus!")));
}

TEST_F(BridgesTest, ConnectsGameServicesOncePerInstallation) {
  GooglePlayServices::getInstance()->connnect();
  GooglePlayServices::getInstance()->connnect();
  EXPECT_THAT(callsOf("connect"), SizeIs(1));
}

TEST_F(BridgesTest, AddsTheCommonParametersToNamedEvents) {
  const auto lastParameters = [&] {
    const std::string call = callsOf("firebaseEvent").back();
    // A noted call reads as name, '|' and JSON, so the JSON starts after the first '|'.
    return parseJson(call.substr(call.find('|') + 1)).value();
  };
  auto* state = puzzle::SharedMembers::getInstance();
  FireBase* events = FireBase::getInstance();
  Clock::useSteppedTime(1000);
  state->SaveCurrentTimestamp();
  Clock::shiftWallClock(40);
  // No answer is set for this event yet, so the 40 seconds are not booked; the next event, which
  // is answered, carries them.
  events->send_empty_event("unheard");
  EXPECT_EQ(state->GetTotalPlayedTime(), 0);

  host->setAnswer("firebaseEvent", HostResult::of());
  // The event's own total_time of 1 gives way to the common 40, while its other parameter is kept.
  events->FirebaseEvent("custom", R"({"total_time":1,"own":true})");
  EXPECT_EQ(printJson(lastParameters()),
            R"({"device_id":"default","max_level":1,"own":true,"total_time":40})");

  puzzle::LevelsFactory::getInstance()->SetCurrentLevel(9);
  for (const bool inLevel : {false, true}) {
    state->inLevel = inLevel;
    events->send_On_purchase("SNIPER", 16);
    // A missing level would read as -1 and not pass for 0.
    EXPECT_EQ(lastParameters()["level"].asInt(-1), inLevel ? 9 : 0);
  }
}

struct AchievementsTest : Test, Achievements {
  void publishAchievement(EAchievementType type) override { earned.push_back(type); }

  std::vector<EAchievementType> earned;
};

using enum EAchievementType;

TEST_F(AchievementsTest, CountsFireballsAndTheirStreaksWithinALevel) {
  // Fireballs eight moves apart make a streak: 20, 12 and 4 earn two and then three in a row, 3
  // breaks it, and 11 to 3 begins another.
  for (int moves : {20, 12, 4, 3, 11, 3}) publishFireball(moves);
  // The count starts over, so the next fireball earns FIREBALL_1 again.
  initLevel();
  publishFireball(3);
  EXPECT_THAT(earned, ElementsAre(FIREBALL_1, FIREBALL_2, COMBOS_IN_ROW, FIREBALL_3, COMBOS_3_IN_ROW,
                                  FIREBALL_4, COMBOS_IN_ROW, FIREBALL_1));
}

TEST_F(AchievementsTest, EarnsMarksOnlyAtTheirThresholds) {
  // 1499 earns nothing, and 5999 reaches just the 4500 mark.
  for (int score : {1499, 1500, 5999, 6000}) publishScore(score);
  publishStarsForLevel(19, 2);
  publishStarsForLevel(20, 3);
  publishStarsForLevel(48, 3);
  for (int world : {-1, 0, 5, 6}) publishToltalStars(96, world);
  publishWorldUnlock(10);
  EXPECT_THAT(earned, ElementsAre(REACH_1500, REACH_4500, REACH_6000, LEVEL_3_STARS_48, WORLD_6_ALL_STARS,
                                  UNLOCK_EPISODE_11));
}

}  // namespace
