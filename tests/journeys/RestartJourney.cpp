/*
 * Starts the game several times on one directory and checks that progress, coins, switches and
 * downloaded results outlast each process. run() plays a script in a child process and returns its
 * last state, and readSavedStars() loads the saved data into the test's own process. The two take
 * turns, so the directory is open in one process at a time.
 */
#include <gmock/gmock.h>

#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/storage/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tools/dev/Session.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;

namespace {

/// Runs of the game, one after another, on the same saved data.
class Restart : public testing::Test {
 protected:
  /// Returns the state at the script's end.
  Value run(const std::string& script, const std::string& config = "{}") {
    test::Process game({test::programPath("zindle-dev"), "drive", "--data-dir", data.getPath(), "--config",
                        data.writeFile("config.json", config)},
                       script + "\nexpect missing_assets none\nstate\n");
    EXPECT_EQ(game.wait(), 0) << game.getErrors();
    // Output that does not parse yields an empty Value instead of stopping the test here.
    return parseJson(game.getOutput()).value_or(Value());
  }

  std::vector<int> readSavedStars(int levels) {
    Settings::getInstance()->open(data.getPath());
    // Closed at once so that the next run can open the directory; the values read below remain
    // available after that.
    Settings::getInstance()->close();
    std::vector<int> stars;
    for (int index = 0; index < levels; ++index)
      stars.push_back(FBUserDefault::getInstance()->getLevelStars(index));
    return stars;
  }

  dev::TemporaryDirectory data;
};

TEST_F(Restart, SixLevelsWonByWayOfTheMapAreStillWon) {
  std::string script = "setting rated 1\nmap\n";
  for (int level = 1; level <= 6; ++level) {
    script += format(
        "start %d\nautoplay win\nuntil buttons has next_btn\nwait 1\ntap x_btn\nuntil screen map\n", level);
    // The popup with collect_btn has to be dealt with before level 6 is started.
    if (level == 5) script += "until buttons has collect_btn\ntap collect_btn\nuntil popups none\n";
  }
  const int kStartPlusLevel3PlusDaily = 30 + 5 + 6;
  EXPECT_EQ(run(script)["coins"].asInt(), kStartPlusLevel3PlusDaily);
  // Asks for one level more than was won, to see that the seventh still counts as never played.
  const std::vector<int> stars = readSavedStars(7);
  EXPECT_THAT(std::vector(stars.begin(), stars.end() - 1), testing::Each(testing::Ge(1)));
  EXPECT_EQ(stars.back(), FBUserDefault::kNeverPlayed);

  const Value after = run("map\nwait 1\nexpect popups none\nstart 7");
  EXPECT_EQ(after["coins"].asInt(), kStartPlusLevel3PlusDaily);
  EXPECT_EQ(readSavedStars(7), stars);
}

TEST_F(Restart, EverySettingsSwitchIsRemembered) {
  const std::string openSettings = "map\nwait 1\ntap mapui_settings_btn.png\nwait 1\n";
  const auto expectAll = [this](bool on) {
    // Wants no stars; the call just loads the settings that the last run saved.
    readSavedStars(0);
    for (const char* key : {"isSound", "isMusic", "notif_status"}) {
      // The default is the opposite of what is expected, so a missing key fails too.
      EXPECT_EQ(Settings::getInstance()->getBool(key, !on), on) << key;
    }
  };
  run(openSettings + "tap sound_btn\ntap music_btn\ntap notifications_btn");
  expectAll(false);
  run(openSettings + "tap switch_1\ntap switch\ntap switch_2");
  expectAll(true);
}

TEST_F(Restart, ProgressDownloadedByALoginSurvivesASecondMerge) {
  dev::LoopbackBackend backend({.coins = 80, .levels = {{0, {0, 3, 90000}}, {1, {1, 3, 90000}}}});
  const std::string script = format(R"(
    host online
    host token %s
    map
    wait 1
    tap mapui_fb_btn.png
    wait 1
    tap fb_btn
    wait 1
    network
    until popups none
    start 3
    key back
    wait 1
    tap quit_btn
    until screen map
    network)",
                                    dev::LoopbackBackend::kToken);
  EXPECT_EQ(run(script, backend.getConfig())["coins"].asInt(), 80);

  run("map\nstart 3");
  // Level 3 was started in both runs but not won, so it has no result.
  EXPECT_THAT(readSavedStars(3), testing::ElementsAre(3, 3, FBUserDefault::kNeverPlayed));
}

}  // namespace
