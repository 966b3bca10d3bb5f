/*
 * Checks the random player and the watch kept on a running game. One test replays a recorded
 * random game in a separate process and compares the end states; the other spoils the game's state
 * on purpose and expects the matching error.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/input/InputDispatcher.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"
#include "tools/dev/monkey/Monkey.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Monkey, ItsScriptRepeatsItsGame) {
  dev::Session session({.saves = false});
  session.launch();
  std::string script;
  dev::Monkey(2, [&](const std::string& line) {
    script += line + "\n";
    dev::runScript(session, line);
  }).play(400);
  session.draw();

  test::Process again({test::programPath("zindle-dev"), "drive"}, script + "state\n");
  EXPECT_EQ(again.wait(), 0) << again.getErrors();
  EXPECT_EQ(again.getOutput(), printJson(dev::describeState()) + "\n");
}

TEST(Monkey, NoticesLossesAndLockUps) {
  dev::Session session({.saves = false, .draws = false});
  session.launch();
  const auto failsWith = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
  const auto running = [&session](const char* script) {
    // The script pointer is copied because the parameter is gone by the time the matcher calls
    // this.
    return [&, script] { dev::runScript(session, script); };
  };
  dev::runScript(session, "progress 3\nframe 0.125\nwatch\nrecover\nstart 4");

  EXPECT_THAT(running("setting coins -1"), failsWith("-1 coins"));
  // Puts a valid balance back, so that the next failure has its own cause.
  dev::runScript(session, "setting coins 0");
  InputDispatcher::getInstance()->setEnabled(false);
  EXPECT_THAT(running("recover"), failsWith("locked up"));
  InputDispatcher::getInstance()->setEnabled(true);
  // The key counts from 0, so stars_level_2 belongs to level 3.
  EXPECT_THAT(running("setting stars_level_2 2\nrecover"), failsWith("stars of level 3 fell from 3 to 2"));
}

}  // namespace
