/*
 * Lets tests play the real level screen through touches. A LevelPlan becomes a PlannedLevel, the
 * session opens it, and LevelScreen then drives it by taps and by waiting for popups. enter() sets
 * `screen`, which is null before that and which textOf(), shows() and rules() rely on. start()
 * also waits until a shot is possible, so shoot() can follow it directly.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/Session.h"

namespace test {

/// A level whose outcome no draw can change: red is its only normal colour, and its doll is in the top row.
struct LevelPlan {
  /// Any shot straight up wins. Otherwise dark bubbles wall the doll in.
  bool winnable = false;
  int number = 1;
  int moves = 20;
  /// Above 0, the level rations these instead.
  int seconds = 0;
};

class PlannedLevel : public RandomLevelInitializer {
 public:
  static constexpr int kStar1 = 100, kStar2 = 1000, kStar3 = 5000;

  explicit PlannedLevel(const LevelPlan& plan) {
    limitType = plan.seconds > 0 ? ELimitType::kTime : ELimitType::kMoves;
    moves = plan.moves;
    time = plan.seconds;
    goal = EGoal::kSaveDolls;
    // This counts the doll's row too: 1 leaves it alone, while 5 makes the loop below fill rows 1
    // to 4 with 44 dark bubbles.
    rows = plan.winnable ? 1 : 5;
    // The constants are on a scale kScoreFactor times that of the setters.
    SetStar1Score(kStar1 / kScoreFactor);
    SetStar2Score(kStar2 / kScoreFactor);
    SetStar3Score(kStar3 / kScoreFactor);
    addColor(puzzle::kRed - 1);
    setDollbubbleAt(2, 5, 0);
    for (int row = 1; row < rows; ++row) {
      for (int col = 0; col < 11; ++col) setColorAt(puzzle::kDark, col, row);
    }
  }
};

/// The real level screen, played through touches.
class LevelScreen : public testing::Test {
 protected:
  static constexpr const char* kBombLantern = "bomb_empty.png";
  static constexpr const char* kFireballLantern = "fireball_empty.png";
  static constexpr const char* kMenuButton = "menu_btn.png";
  static constexpr const char* kMenuReplay = "lose_win_popup_replay_btn.png";
  static constexpr const char* kExtraShots = "extra_bubble_btn.png";

  explicit LevelScreen(engine::Size window = engine::Director::kDefaultSize)
      : session({.size = window, .saves = false, .draws = false}) {}

  void enter(const LevelPlan& plan = {}) {
    // The factory holds its own copy of the plan, so a temporary or default argument may end
    // before the level is built.
    screen = session.enterLevel([plan] { return std::make_unique<PlannedLevel>(plan); }, plan.number);
  }

  void start(const LevelPlan& plan = {}) {
    enter(plan);
    waitForPlay();
  }

  void waitForPlay() {
    // A failed ASSERT leaves only this helper, so the caller goes on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(session.waitUntil([] { return dev::canShoot() && dev::openPopups().empty(); }));
  }

  /// Also lets it come to rest.
  void waitForPopup(const std::string& name) {
    // The list must equal this one name, so a second open popup keeps the wait going.
    ASSERT_TRUE(session.waitUntil([&] { return dev::openPopups() == std::vector{name}; })) << name;
    session.wait(0.9f);
  }

  static engine::Vec2 straightUp() { return engine::visibleSize().at(0.5f, 0.6f); }
  void shoot() { session.tap(straightUp()); }

  void playTurns(int count) {
    for (int turn = 0; turn < count; ++turn) {
      shoot();
      waitForPlay();
    }
  }

  void runOutOfMoves() {
    // Leaves one move for the shot to use up. The level must not be winnable, or that shot would
    // win it.
    rules().SetCurrentMoves(1);
    shoot();
    waitForPopup("out_of_bubbles");
  }

  void winAndWaitFor(const std::string& popup = "win_game") {
    shoot();
    waitForPopup(popup);
  }

  void chooseFromMenu(const std::string& button) {
    session.tap(kMenuButton);
    session.wait(0.15f);
    session.tap(button);
  }

  void buyFrom(const std::string& button) {
    session.tap(button);
    waitForPopup("boost_shop");
    session.tap("buy_btn");
    waitForPlay();
  }

  static bool canTap(const std::string& button) { return dev::findButton(button).has_value(); }
  std::string textOf(const char* label) const {
    return engine::ui::find<engine::TextWidget>(screen, label)->getText();
  }
  bool shows(const char* node) const {
    const engine::Node* found = screen->findByName(node);
    // A node counts only if it overlaps the window at least partly, so one parked off screen does
    // not.
    return found && found->isShown() && found->getWorldBoundingBox().intersects({{}, engine::visibleSize()});
  }
  static int coins() { return Wallet::getInstance()->GetCoinsCount(); }
  static engine::Settings& settings() { return *engine::Settings::getInstance(); }
  puzzle::ArcadeBubblesMode& rules() const { return *screen->GetArcadeMode(); }

  dev::Session session;
  puzzle::ArcadeLevelLayer* screen = nullptr;
};

}  // namespace test
