/*
 * Wins level 1 by script, logs in against a loopback backend that knows two friends, then replays
 * the level and wins again. The script's waits and expectations carry most of the checks, and the
 * last one compares the backend's score with the local one.
 */
#include <gmock/gmock.h>

#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Format.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"
#include "tools/dev/backend/LoopbackBackend.h"

namespace {

TEST(FriendsJourney, AWinnerLogsInSeesTheFriendsScoresAndHasTheNextWinUploaded) {
  dev::LoopbackBackend backend({.friends = {{"2", "Ash", 3, 90000}, {"3", "Bryn", 1, 20}}});
  dev::Session session({.saves = false});
  backend.deploy();
  dev::runScript(session, engine::format(R"(
    map
    start 1
    autoplay win
    host online
    host token %s
    tap connect_btn
    wait 0.5
    network
    until buttons has me_btn
    expect buttons lacks connect_btn

    tap replay_btn
    until can_shoot true
    autoplay win
    network
    until buttons has me_btn
    expect missing_assets none)",
                                         dev::LoopbackBackend::kToken));

  // Both sides count levels from 0, so entry 0 is level 1.
  EXPECT_EQ(backend.getState().levels[0].c, FBUserDefault::getInstance()->getLevelScore(0));
}

}  // namespace
