/*
 * Checks the friends' table on the result popup and the merging of level progress, against a
 * backend that runs inside the test. Tests prepare the backend's state, go online, log in directly
 * or through the button, and finish a level. They then call settle, so that replies have arrived
 * before the rows are read.
 */
#include "Classes/gameplay/screen/popups/FriendsScores.h"

#include "Classes/gameplay/screen/LevelProgress.h"
#include "Classes/gameplay/screen/popups/ResultPopup.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "tests/gameplay/screen/LevelScreen.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using namespace puzzle;
using namespace testing;
using dev::LoopbackBackend;

namespace {

class Friends : public test::LevelScreen {
 protected:
  // The state is deployed before the network comes up, so the first request already finds it.
  void goOnline(dev::BackendState state) {
    backend.setState(std::move(state));
    backend.deploy();
    session.getHost().setOnline(true);
  }

  // Sets the token and the user directly, for tests in which the login itself is not the subject.
  void logIn() {
    session.getHost().setLoggedIn(LoopbackBackend::kToken);
    FBUserDefault::getInstance()->setUser(LoopbackBackend::kUserId);
  }

  // Waits for the replies first, then lets the screen act on them for a second.
  void settle() {
    session.waitForNetwork();
    session.wait(1);
  }

  // Valid only while the result popup is open, since the lookup is dereferenced unchecked.
  const FriendsScores& panel() const { return *ui::find<ResultPopup>(screen, "win_game")->getFriends(); }

  // Rows that are loaded while the table is hidden count as nothing shown.
  std::vector<std::string> idsShown() const {
    std::vector<std::string> ids;
    for (const auto& row : panel().getRows()) ids.push_back(row.fbid);
    return panel().getTable()->isShown() ? ids : std::vector<std::string>{};
  }

  // Not in order of score, so a ranking must sort them. The 20 is low enough for a win to beat,
  // and the other scores are out of reach.
  static std::vector<dev::BackendFriend> fiveFriends() {
    return {{"2", "Ash", 3, 9000},
            {"3", "Bryn", 3, 20},
            {"4", "Cleo", 3, 8000},
            {"5", "Dara", 3, 7000},
            {"6", "Eli", 3, 6000}};
  }

  LoopbackBackend backend;
};

TEST_F(Friends, LoggingInFromTheResultRanksThePlayerAmongThem) {
  start({.winnable = true, .moves = 2});
  winAndWaitFor();
  session.tap("connect_btn");
  session.wait(1);
  EXPECT_EQ(textOf("error_info"), "No internet connection");
  session.tap("ok_btn");
  waitForPopup("win_game");

  goOnline({.friends = fiveFriends()});
  session.getHost().setNextLoginToken(LoopbackBackend::kToken);
  session.tap("connect_btn");
  session.wait(0.5f);
  settle();
  // Ranked by score: 9000, 8000, 7000, 6000, the player's own win, then 20. That puts the player
  // at index 4, the cell read below.
  EXPECT_THAT(idsShown(), ElementsAre("2", "4", "5", "6", LoopbackBackend::kUserId, "3"));
  EXPECT_FALSE(canTap("connect_btn"));

  session.tap("me_btn");
  session.wait(0.3f);
  settle();
  EXPECT_EQ(ui::find<TextWidget>(panel().getTable()->cellAtIndex(4), "friend_name")->getText(), "Robin");
}

TEST_F(Friends, ALoginByAPlayerWithoutFriendsShowsTheirOwnRow) {
  start({.winnable = true, .moves = 2});
  winAndWaitFor();
  goOnline({});
  session.getHost().setNextLoginToken(LoopbackBackend::kToken);
  session.tap("connect_btn");
  session.wait(0.5f);
  settle();
  EXPECT_THAT(idsShown(), ElementsAre(LoopbackBackend::kUserId));
}

TEST_F(Friends, ANameThatCannotBeHadStillLetsTheTableShow) {
  // The backend knows no name for Bryn, and the social network fails to give one.
  goOnline({.friends = {{"2", "Ash", 3, 9000}, {"3", "", 3, 20}}});
  backend.getServer().setReply("//3?", {.status = 500});
  logIn();
  start({.moves = 6});
  runOutOfMoves();
  session.tap("x_btn");
  waitForPopup("win_game");
  settle();
  EXPECT_THAT(idsShown(), ElementsAre("2", "3"));
}

TEST_F(Friends, AnswersForAScreenThatIsGoneAreDropped) {
  start({.winnable = true, .moves = 1});
  goOnline({.friends = fiveFriends()});
  logIn();
  shoot();
  // Stops as soon as the result is up, without settle, so that the first screen's requests can
  // still be unanswered when it is replaced.
  ASSERT_TRUE(session.waitUntil([&] { return screen->IsResultShown(); }));

  // Being offline, the second screen can load no rows of its own, so any row in its panel would
  // come from the first.
  session.getHost().setOnline(false);
  start({.winnable = true, .number = 2, .moves = 1});
  winAndWaitFor();
  settle();
  EXPECT_THAT(panel().getRows(), IsEmpty());
  EXPECT_TRUE(canTap("connect_btn"));
}

TEST_F(Friends, ProgressIsMergedBothWaysWithoutChangingTheLevelOnScreen) {
  start({.number = 2});
  progress::recordWin(1, 500, 3);
  progress::recordWin(2, 900, 2);
  progress::recordWin(3, 700, 1);
  // Set after the wins are recorded and expected unchanged at the end, although loading progress
  // goes through other levels.
  LevelsFactory::getInstance()->SetCurrentLevel(2);
  // recordWin counts levels from 1, while the store and the backend count from 0. Score and stars
  // merge separately: level 0 has 500 and 3 stars here and 800 and 1 star there, which gives 800
  // and 3 stars.
  goOnline({.levels = {{0, {0, 1, 800}}, {1, {1, 1, 300}}, {8, {8, 2, 400}}}});
  logIn();
  progress::LoadUserLevels();
  settle();

  const auto* store = FBUserDefault::getInstance();
  EXPECT_EQ(store->getLevelScore(0), 800);
  EXPECT_EQ(store->getLevelStars(0), 3);
  EXPECT_EQ(store->getLevelScore(8), 400);
  // Level 1 is better here and level 2 exists only here, so both are sent up. Level 8 exists only
  // on the backend and is brought down.
  EXPECT_EQ(backend.getState().levels[1], (buSLevelData{1, 2, 900}));
  EXPECT_EQ(backend.getState().levels[2], (buSLevelData{2, 1, 700}));
  EXPECT_EQ(LevelsFactory::getInstance()->GetCurrentLevel(), 2);
}

}  // namespace
