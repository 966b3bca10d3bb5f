/*
 * Kills the game with SIGKILL at random moments and checks that the saved data it leaves is whole.
 * For each kill the save is reset, a child process plays a script that buys a bomb and wins in
 * each of two levels, and the states it printed are kept. The test then opens the same directory
 * and compares the coins and level results in it with what those reports had already shown.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tests/support/TrialSize.h"

using namespace engine;
using testing::AnyOf;

namespace {

constexpr test::TrialSize kKills{.full = 200, .usual = 20, .sanitized = 3};

constexpr int kLevels[] = {3, 1};
constexpr int kCoins = 1000;
constexpr int kBombPrice = 10;
constexpr int kGiftOfLevel3 = 5;
constexpr const char* kGiftTakenKey = "last_level_found_coins";
/// Below what any win gives.
constexpr int kOldStars = 0;
constexpr int kOldScore = 1;

/// The script reports its state at these points of each level.
enum Report { kAboutToBuy, kBought, kEnded, kReportsPerLevel };

std::string makeScript() {
  std::string script = "setting rated 1\nframe 0.05\nmap\n";
  // The three state lines of a level must stay in the order of Report, since countOf() works from
  // their positions alone.
  for (const int level : kLevels) {
    script += format(
        "start %d\ntap bomb_empty.png\nwait 1\nstate\ntap buy_btn\nstate\nautoplay win\nstate\nrecover\n",
        level);
  }
  // Keeps the game running after its last report, so that the kill still finds it alive.
  return script + "wait 86400\n";
}

/// The game is killed again and again on one directory, each time soon after a random one of its reports.
class KillTrial : public testing::Test {
 protected:
  KillTrial() {
    setLogSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
  }

  void resetSave() {
    settings->open(data.getPath());
    settings->setInt(Wallet::kCoinsKey, kCoins);
    settings->remove(kGiftTakenKey);
    for (int index = 0; index < std::ranges::max(kLevels); ++index) {
      progress->storeLevelResult(index, kOldStars, kOldScore);
    }
    // The game opens the same directory next, so this process lets go of it first.
    settings->close();
  }

  void playUntilKilled(int seed) {
    test::Process game({test::programPath("zindle-dev"), "drive", "--data-dir", data.getPath(), "--seed",
                        std::to_string(seed)},
                       makeScript());
    // From 0 to 6 reports, so a kill may also come before the first one.
    const int awaited = random.below(std::ssize(kLevels) * kReportsPerLevel + 1);
    while (game.isRunning() && std::ranges::count(game.getOutput(), '\n') < awaited) sleepFor(1e-4);
    // Evenly over the orders of magnitude, from within a commit to within a level.
    sleepFor(std::pow(10.0, random.between(-4, -0.5f)));
    game.kill(SIGKILL);
    ASSERT_EQ(game.wait(), 128 + SIGKILL) << game.getErrors();

    reports.clear();
    const std::string output = game.getOutput();
    for (const std::string_view line : split(output, '\n')) {
      // A last line cut off by the kill does not parse and is left out.
      if (const auto state = parseJson(std::string(line))) reports.push_back(*state);
    }
  }

  /// How many levels have got as far as that report.
  int countOf(Report report) const {
    // Reports come in cycles of three, so after four of them kAboutToBuy gives (4 + 2 - 0) / 3 = 2
    // and kBought gives (4 + 2 - 1) / 3 = 1.
    return (std::ssize(reports) + kReportsPerLevel - 1 - report) / kReportsPerLevel;
  }

  void expectWholePurchases() const {
    const int gift = settings->has(kGiftTakenKey) ? kGiftOfLevel3 : 0;
    const int spent = kCoins + gift - Wallet::getInstance()->GetCoinsCount();
    // The kill may fall after a purchase was stored but before it was reported, so with four
    // reports either 10 or 20 coins may be gone, but no other sum.
    EXPECT_THAT(spent, AnyOf(countOf(kBought) * kBombPrice, countOf(kAboutToBuy) * kBombPrice));
    // A bomb goes into the stock and from there into the cannon in the frame that pays for it.
    Boost bombs(BoostTypes::Bomb, nullptr);
    bombs.Load();
    EXPECT_EQ(bombs.GetCount(), 0);
  }

  void expectWholeResults() const {
    for (const int level : kLevels) {
      EXPECT_EQ(progress->getLevelStars(level - 1) > kOldStars,
                progress->getLevelScore(level - 1) > kOldScore);
    }
    for (const Value& report : reports) {
      // Once a report shows the win popup alone, the result must already be stored.
      if (report["popups"] != Value(Array{"win_game"})) continue;
      EXPECT_GT(progress->getLevelScore(report["level"].asInt() - 1), kOldScore);
    }
  }

  static void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

  Settings* const settings = Settings::getInstance();
  FBUserDefault* const progress = FBUserDefault::getInstance();
  dev::TemporaryDirectory data;
  Random random{1};
  std::vector<Value> reports;
};

TEST_F(KillTrial, TheStoreOpensWithEveryWinAndNoHalfPurchase) {
  for (int kill = 1; kill <= kKills.get() && !HasFailure(); ++kill) {
    SCOPED_TRACE(format("kill %d", kill));
    resetSave();
    ASSERT_NO_FATAL_FAILURE(playUntilKilled(kill));
    settings->open(data.getPath());
    expectWholePurchases();
    expectWholeResults();
  }
}

}  // namespace
