/*
 * Works the settings popup on the map by tapping its buttons and reads the result from the
 * widgets, the shared state, the host calls and the list of open popups. The account tests go
 * online before they reach the map, then let the login and its popups run out before they look.
 * The map is looked up anew on each use, so no pointer to an earlier one is kept.
 */
#include "Classes/services/bridges/Notifications.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/app/SettingsPopupMethods.h"
#include "engine/host/Deployment.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/app/AppTest.h"
#include "tests/support/HeardSounds.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

class SettingsPopupTest : public test::AppTest {
 protected:
  static SettingsPopupMethods* map() {
    return Director::getInstance()->getRunningLayer<SettingsPopupMethods>();
  }
  // A switch that is off is drawn as a focused button, so the focus stands for the setting.
  static bool showsOff(const char* button) { return ui::find(map(), button)->isFocused(); }
  static std::string textOf(const char* label) { return ui::find<TextWidget>(map(), label)->getText(); }

  void openSettings() {
    session.goToMap();
    session.waitForNetwork();
    settle();
    tapAndSettle("mapui_settings_btn.png");
  }

  void goOnline() {
    backend.deploy();
    host.setOnline(true);
  }

  void finishLogin() {
    // Waits for the popups on both sides of the network: first those the tap has set moving, then
    // those that the outcome of the login opens or closes.
    settle();
    session.waitForNetwork();
    settle();
  }

  // Takes part only after goOnline has deployed it.
  dev::LoopbackBackend backend;
};

TEST_F(SettingsPopupTest, EachSwitchChangesItsSettingAndShowsItWhenReopened) {
  openSettings();
  EXPECT_EQ(textOf("user_id"), "ID: Undefined");
  test::HeardSounds sounds;
  session.tap("sound_btn");
  session.tap("switch");
  session.tap("notifications_btn");
  // The sound went off with the first tap, so none of the three taps may be heard as a click.
  EXPECT_THAT(sounds.take(), Not(Contains("slide_b")));
  EXPECT_FALSE(shared().GetIfSound() || shared().GetIfMusic() ||
               Notifications::getInstance()->GetNotificationsStatus());
  tapAndSettle("x_btn");
  EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());

  openSettings();
  for (const char* button : {"sound_btn", "music_btn", "switch_2", "facebook_st_btn"})
    EXPECT_TRUE(showsOff(button)) << button;
  // This tap is already heard, so the sound is switched on again before the click plays.
  session.tap("switch_1");
  EXPECT_THAT(sounds.take(), ElementsAre("slide_b"));
  session.tap("music_btn");
  EXPECT_FALSE(showsOff("sound_btn") || showsOff("music_btn"));
  EXPECT_EQ(Audio::getInstance()->getMusicFile(), "sounds_ogg/master_background.ogg");
}

TEST_F(SettingsPopupTest, OfflineTheAccountSwitchShowsAnErrorOverTheSettings) {
  openSettings();
  tapAndSettle("facebook_st_btn");
  EXPECT_EQ(textOf("error_info"), "No internet connection");
  tapAndSettle("ok_btn");
  // The ok button closes the error alone, and the host was not asked for a login.
  EXPECT_THAT(dev::openPopups(), ElementsAre("settings"));
  EXPECT_EQ(countCalls("Login"), 0);
}

TEST_F(SettingsPopupTest, AFailedLoginCanBeTriedAgainAndLoggedOutOf) {
  goOnline();
  openSettings();
  session.tap("facebook_st_btn");
  finishLogin();
  // The back key must not dismiss this popup: the player has to choose between another try and
  // giving up.
  session.pressKey(Key::Back);
  settle();
  EXPECT_THAT(dev::openPopups(), ElementsAre("connect_failed"));

  // The first login had no token set for it and failed. This one lets the retry succeed.
  host.setNextLoginToken(dev::LoopbackBackend::kToken);
  session.tap("try_again_btn");
  finishLogin();
  EXPECT_THAT(dev::openPopups(), IsEmpty());

  openSettings();
  EXPECT_FALSE(showsOff("facebook_st_btn"));
  tapAndSettle("switch_3");
  EXPECT_THAT(dev::openPopups(), IsEmpty());
  // The map shows its Facebook part to a player who is not logged in, so true means that the
  // logout went through.
  EXPECT_TRUE(map()->getFacebookVisibility());
}

TEST_F(SettingsPopupTest, GivingUpLogsOutAlthoughTheSettingsAreGone) {
  goOnline();
  openSettings();
  session.tap("facebook_st_btn");
  finishLogin();
  // The settings popup is no longer there to take the answer. Even a refused logout has to end
  // with no popup left, the Facebook part back and the input switched on.
  host.setAnswer("Logout", HostResult::of(false));
  tapAndSettle("x_btn");
  EXPECT_EQ(countCalls("Logout"), 1);
  EXPECT_THAT(dev::openPopups(), IsEmpty());
  EXPECT_TRUE(map()->getFacebookVisibility());
  EXPECT_TRUE(InputDispatcher::getInstance()->isEnabled());
}

TEST_F(SettingsPopupTest, AFailedLogoutLeavesThePlayerLoggedIn) {
  goOnline();
  host.setLoggedIn(dev::LoopbackBackend::kToken);
  host.setAnswer("Logout", HostResult::of(false));
  launchToWelcome();
  session.waitForNetwork();
  openSettings();
  tapAndSettle("facebook_st_btn");
  // With the settings still open the same refusal does bring an error, and the player stays logged
  // in.
  EXPECT_THAT(dev::openPopups(), UnorderedElementsAre("settings", "error_popup"));
  tapAndSettle("ok_btn");
  EXPECT_FALSE(map()->getFacebookVisibility());
  tapAndSettle("x_btn");
  EXPECT_THAT(dev::openPopups(), IsEmpty());
}

TEST_F(SettingsPopupTest, AResetClearsTheProgressOnlyWhenConfirmed) {
  // Two levels won put the frontier at 2. Both ways of declining must keep it there, and yes takes
  // it back to 0.
  for (int index = 0; index < 2; ++index) FBUserDefault::getInstance()->storeLevelResult(index, 3, 500);
  for (const auto& [answer, frontier] : {std::pair("close_btn", 2), {"no_btn", 2}, {"yes_btn", 0}}) {
    openSettings();
    // Results still waiting to be merged have to go as well, or the next merge on the welcome
    // screen would bring level 0 back with its score.
    FBUserDefault::getInstance()->setLevelStarsAndScores("level_0_3_500/");
    map()->settingsResetDataClicked();
    settle();
    tapAndSettle(answer);
    EXPECT_THAT(dev::openPopups(), IsEmpty());
    EXPECT_EQ(shared().GetUserGreatestLevel(), frontier);
  }
  EXPECT_EQ(shared().GetLevelsStars(0), -1);
  EXPECT_EQ(FBUserDefault::getInstance()->getLevelStarsAndScores(), "");
  // Level 2 is locked again, so there is no open button to tap.
  EXPECT_THROW(session.tapLevel(2), std::runtime_error);
}

TEST_F(SettingsPopupTest, OpensOnlyThePagesThatHaveAnAddress) {
  session.goToMap();
  Deployment::getInstance()->termsUrl = "https://example.org/terms";
  // No address is set for this page, so its call must open nothing and leave the terms as the
  // single link.
  map()->settingsPrivacyAndPolicyClicked();
  map()->settingsToSClicked();
  EXPECT_THAT(host.getOpenedLinks(), ElementsAre("https://example.org/terms"));
}

}  // namespace
