/*
 * Runs each named exhibit in a session that draws, then asks the engine's state which assets were
 * missing.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "tools/dev/BoardExhibits.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Session.h"

namespace {

using BoardExhibit = testing::TestWithParam<const char*>;

TEST_P(BoardExhibit, DrawsWithNoMissingAsset) {
  dev::Session session({.saves = false});
  dev::Exhibits exhibits;
  dev::addBoardExhibits(exhibits);
  exhibits.at(GetParam())(session);
  session.draw();
  const engine::Value missing = dev::describeState()["missing_assets"];
  // Comparing the printed list, not its size, makes a failure name the missing assets.
  EXPECT_EQ(engine::printJson(missing), "[]");
}

INSTANTIATE_TEST_SUITE_P(All, BoardExhibit,
                         testing::Values("every-bubble", "score-pots", "bouncing-level", "tutorial-mascot"));

}  // namespace
