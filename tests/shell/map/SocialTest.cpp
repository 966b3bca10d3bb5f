/*
 * Runs the map against a loopback backend to check login, the merging of progress and the display
 * of friends. MapSocial puts the host online with a login token and plays the whole way through
 * the connect button, so its tests see the map as a player would. Merge starts from an empty
 * backend and calls mergeProgress directly, then compares the local store with what reached the
 * backend. Replies arrive only when a script lets the network run, which lets a test act between a
 * request and its answer.
 */
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/online/ProgressMerge.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/map/MapTest.h"
#include "tests/support/HeardSounds.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using dev::LoopbackBackend;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

namespace {

class MapSocial : public MapTest {
 protected:
  MapSocial() {
    backend.deploy();
    session.getHost().setOnline(true);
    // The token is meant for the next login, so a test that logs in a second time sets it again.
    session.getHost().setNextLoginToken(LoopbackBackend::kToken);
  }

  void logIn() { play("map\nwait 1\ntap level 1\nwait 1\ntap connect_btn\nwait 1\nnetwork\nwait 1"); }

  // Each level holds its index, stars and score. Level 2 is left out and level 3 is put in so that
  // a merge with local progress has something to carry in both directions.
  LoopbackBackend backend{{.levels = {{0, {0, 3, 5000}}, {1, {1, 1, 10}}, {3, {3, 2, 700}}},
                           .friends = {{"7", "Wren Moss", 2, 9000}, {"8", "Ash Fell", 0, 40}}}};
};

TEST_F(MapSocial, ALoginMergesBothWaysAndShowsFriendsUntilTheLogout) {
  play("progress 3");
  logIn();
  EXPECT_TRUE(isOpen(5));
  // Progress 3 gives levels 0 to 2 the stars 1, 2 and 3, and the backend has 3, 1 and 2 for levels
  // 0, 1 and 3. The better of each pair stays, which makes 3, 2, 3 and 2.
  EXPECT_THAT(findAll("star.png"), SizeIs(3 + 2 + 3 + 2));
  const auto saved = backend.getState().levels;
  // Scores are merged like stars: 5000 from the backend beats the local 1000, the local 1000 beats
  // 10, and level 2 is uploaded because the backend lacked it.
  EXPECT_EQ(saved.at(0).c, 5000);
  EXPECT_EQ(saved.at(1).c, 1000);
  EXPECT_EQ(saved.at(2).c, 1000);
  for (const char* user : {"7", "8", LoopbackBackend::kUserId}) EXPECT_THAT(findAll(user), SizeIs(1)) << user;
  // The player's own picture hangs at the marker's feet.
  const Node& portrait = *findAll(LoopbackBackend::kUserId).at(0);
  const Node& marker = *portrait.getParent();
  EXPECT_EQ(portrait.getPosition(), Vec2(marker.getContentSize().width / 1.9f, 6));
  EXPECT_EQ(marker.getOpacity(), 0);

  play("expect popups none\ntap level 1\nwait 1\nnetwork\nwait 1\nexpect buttons has me_btn");
  std::vector<std::string> names;
  for (Node* label : findAll("friend_name")) names.push_back(static_cast<TextWidget*>(label)->getText());
  // The order is that of falling scores: 9000, the player's merged 5000, then 40.
  EXPECT_THAT(names, ElementsAre("Wren Moss", LoopbackBackend::kUserName, "Ash Fell"));

  play(
      "key back\nwait 1\ntap mapui_settings_btn.png\nwait 1\ntap facebook_st_btn\nuntil buttons has "
      "mapui_fb_btn.png");
  for (const char* user : {"7", "8", LoopbackBackend::kUserId}) EXPECT_THAT(findAll(user), SizeIs(0)) << user;
}

TEST_F(MapSocial, AFailedSyncShowsItsPopupAndCanBeTriedAgain) {
  // This reply stays in force until clearReplies, so the login works but the request for the
  // levels fails.
  backend.getServer().setReply("getListLevelStars", {.status = 500});
  logIn();
  play("until popups connect_failed\nwait 1");
  // The backend's level 0 would have opened the second level, so a closed one shows that nothing
  // was merged.
  EXPECT_FALSE(isOpen(2));

  backend.getServer().clearReplies();
  session.getHost().setNextLoginToken(LoopbackBackend::kToken);
  play("tap try_again_btn\nwait 1\nnetwork\nuntil popups none");
  EXPECT_TRUE(isOpen(5));
}

TEST_F(MapSocial, ASyncThatOutlastsTheLoginShowsNobody) {
  logIn();
  map().FacebookReload();
  // The logout, before the backend has answered.
  map().setFacebookVisibility(true);
  map().removeFbUserDataFromMap();
  // Only here does the answer arrive, after the user data has been removed, and it must not bring
  // the portrait back.
  play("network\nwait 1\nexpect buttons has mapui_fb_btn.png");
  EXPECT_THAT(findAll(LoopbackBackend::kUserId), SizeIs(0));
}

TEST_F(MapSocial, AReloadLeavesALoadingPopupThatIsNotOpenAlone) {
  logIn();
  play(
      "wait 1\ntap mapui_settings_btn.png\nwait 1\ntap facebook_st_btn\nuntil buttons has "
      "mapui_fb_btn.png\nuntil popups none\nwait 1");
  // Listening starts after the earlier popups have gone. The closing sound would then mean that
  // the reload had closed a popup that was not open.
  test::HeardSounds sounds;
  map().FacebookReload();
  play("network\nwait 1\nexpect popups none");
  EXPECT_THAT(sounds.take(), Not(Contains("swish_out")));
}

class Merge : public MapSocial {
 protected:
  bool merge(const buSMyLevelsData& server) {
    session.getHost().setLoggedIn(LoopbackBackend::kToken);
    const bool changed = puzzle::mergeProgress(server, puzzle::DownloadSaving::AtNextStart);
    // Lets the upload reach the backend, so that callers can check its state right after the
    // merge.
    play("network");
    return changed;
  }

  // Replaces the levels and friends set up by the base class, so what a test finds there was
  // uploaded by the merge.
  Merge() { backend.setState({}); }

  FBUserDefault& store = *FBUserDefault::getInstance();
};

TEST_F(Merge, KeepsTheChosenLevelAndWhatIsPendingAndSkipsNonsense) {
  play("progress 1\nmap\ntap level 1");
  // Only the first entry counts: -1 and 1000 are no levels of the game, and a score of 0 is
  // ignored.
  merge({.levels = {{1, 2, 50}, {-1, 3, 9}, {1000, 3, 9}, {2, 3, 0}}});
  merge({.levels = {{1, 2, 50}, {2, 99, 60}}});
  // Level 1 came twice but is pending once. The pending text keeps 99 stars as received, while the
  // stars used by the game stop at 3.
  EXPECT_EQ(store.getLevelStarsAndScores(), "level_1_2_50/level_2_99_60/");
  EXPECT_EQ(puzzle::SharedMembers::getInstance()->GetLevelsStars(2), 3);
  // Only level 0 is sent up, being the one the server did not have.
  EXPECT_THAT(backend.getState().levels, ElementsAre(Pair(0, buSLevelData{0, 1, 1000})));
  EXPECT_EQ(puzzle::LevelsFactory::getInstance()->GetCurrentLevel(), 1);
  EXPECT_EQ(puzzle::LevelsFactory::getInstance()->GetGreatestLevel(), 3);
}

TEST_F(Merge, BelievesTheSideWithMoreResets) {
  play("setting resetData 2\nprogress 3\nmap");
  // Two local resets outweigh the server's one, so its 9000 is ignored, nothing changes here and
  // all three local levels are uploaded.
  EXPECT_FALSE(merge({.levels = {{0, 3, 9000}}, .r = 1}));
  EXPECT_THAT(backend.getState().levels, SizeIs(3));

  // Now the server leads with 3 resets against 2. Its level 0 becomes pending, level 1 is the same
  // on both sides and stays, and level 2, known only locally, is dropped.
  EXPECT_TRUE(merge({.levels = {{0, 3, 9000}, {1, 1, 1000}}, .r = 3}));
  EXPECT_EQ(store.getResetCount(), 3);
  EXPECT_EQ(store.getLevelStarsAndScores(), "level_0_3_9000/");
  EXPECT_EQ(store.getLevelScore(1), 1000) << "what both sides have outlasts the restart";
  EXPECT_EQ(store.getLevelScore(2), FBUserDefault::kNeverPlayed);
}

}  // namespace
