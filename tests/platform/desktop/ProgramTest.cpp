/*
 * Runs the built programs as child processes and judges them by exit code, output and errors. The
 * plain tests give them bad input, no display or a benchmark to run. RealWindow starts a virtual
 * display, then the game on it, and works the window with xdotool while following the debug log.
 * Where to click comes from rehearse(), which walks the same road in this process first, so both
 * must use the same size.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/storage/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"

using namespace engine;
using namespace std::chrono_literals;
using test::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Exactly one line break is wanted, so extra messages fail the check even when the right one is
// among them.
void expectOneLineError(const Words& command, const std::string& input, const std::string& message) {
  Process program(command, input);
  EXPECT_EQ(program.wait(), EXIT_FAILURE) << message;
  EXPECT_THAT(program.getErrors(), HasSubstr(message));
  EXPECT_EQ(std::ranges::count(program.getErrors(), '\n'), 1) << program.getErrors();
}

TEST(Program, RefusesBadInputWithOneLine) {
  const dev::TemporaryDirectory files;
  // With its environment emptied the program has no display, so these refusals have to come before
  // it complains about that.
  const Words zindle{"env", "-i", test::programPath("zindle"), "--data-dir", files.getPath()};
  expectOneLineError(zindle + Words{"--nonsense"}, "", "--nonsense");
  expectOneLineError(zindle + Words{"--size", "big"}, "", "bad size");
  expectOneLineError(zindle + Words{"--config", files.writeFile("broken.json", "{")}, "", "broken.json");

  // While this process holds the directory open, the program has to refuse it by name.
  Settings::getInstance()->open(files.getPath());
  expectOneLineError(zindle, "", files.getPath());
}

TEST(Program, SaysSoWhenThereIsNoDisplay) {
  const dev::TemporaryDirectory data;
  Process game({"env", "-i", test::programPath("zindle"), "--data-dir", data.getPath()});
  EXPECT_EQ(game.wait(), EXIT_FAILURE);
  EXPECT_THAT(game.getErrors(), HasSubstr("display"));
}

TEST(DevTool, RefusesBadInputWithOneLine) {
  const std::string tool = test::programPath("zindle-dev");
  expectOneLineError({tool, "drive"}, "wait 0.1\njump\n", "line 2");
  expectOneLineError({tool, "drive"}, "wait soon\n", "not a number");
  expectOneLineError({tool, "drive"}, "tap go_btn\n", "go_btn");
  expectOneLineError({tool, "drive"}, "expect coins 31\n", "it is 30");
  expectOneLineError({tool, "show", "nothing", "x.png"}, "", "--list");
}

TEST(DevTool, BenchPrintsEveryFigure) {
  Process bench({test::programPath("zindle-dev"), "bench", "--rounds", "1"});
  ASSERT_EQ(bench.wait(), EXIT_SUCCESS) << bench.getErrors();
  const Value figures = parseJson(bench.getOutput()).value_or(Value());
  const Words keys{"bare_frame_ms",  "level_frame_ms", "level_frame_p99_ms", "map_frame_ms",
                   "logic_frame_ms", "level_start_ms", "startup_ms",         "level_draw_calls",
                   "map_draw_calls", "extra_rss_mb"};
  // The same size and a positive value under each key leave no room for a missing or an unexpected
  // figure.
  EXPECT_EQ(figures.asDictionary().size(), keys.size());
  for (const std::string& key : keys) EXPECT_GT(figures[key].asDouble(), 0) << key;
  // These alone do not depend on the machine.
  EXPECT_LE(figures["level_draw_calls"].asInt(), 30);
  EXPECT_LE(figures["map_draw_calls"].asInt(), 30);
}

/// The real program in a real window, worked with real mouse and key events. It is followed by its debug log.
class RealWindow : public testing::Test {
 protected:
  /// The window's own size when the display is large enough, so that a point of the game is a pixel.
  static constexpr Size kSize{360, 640};

  // Tries 600 times, 100 ms apart, so it gives up after a minute or more. The condition is called
  // anew each time and may act as well as look.
  static bool eventually(const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 600; ++attempt) {
      if (done()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  void SetUp() override {
    // Xvfb prints its display number once it is ready, and the line break shows that the number is
    // complete.
    ASSERT_TRUE(eventually([this] { return display.getOutput().ends_with('\n'); })) << display.getErrors();
    const std::string number(split(display.getOutput(), '\n').front());
    // The emptied environment keeps the game and the tools away from the user's own display.
    onDisplay = {"env", "-i", "DISPLAY=:" + number, "PATH=/usr/bin:/bin"};
    // The graphics driver keeps memory until the process ends.
    game.emplace(onDisplay + Words{"ZINDLE_DEBUG=1", "ASAN_OPTIONS=detect_leaks=0",
                                   test::programPath("zindle"), "--size", "360x640", "--data-dir",
                                   data.getPath()});
    ASSERT_TRUE(eventually([this] { return findWindow(); })) << game->getErrors();
  }

  std::string xdotool(const Words& arguments) {
    Process tool(onDisplay + Words{"xdotool"} + arguments);
    tool.wait();
    return tool.getOutput();
  }

  bool findWindow() {
    window = split(xdotool({"search", "--onlyvisible", "--name", "Zindle Moor"}), '\n').front();
    // Starred fields are skipped and not counted, so 2 means that width and height were both read.
    return !window.empty() &&
           std::sscanf(xdotool({"getwindowgeometry", "--shell", window}).c_str(),
                       "WINDOW=%*d X=%*d Y=%*d WIDTH=%f HEIGHT=%f", &pixels.width, &pixels.height) == 2;
  }

  /// Whether the log has the line after the one found last.
  bool logged(const std::string& line) {
    // Searching from the end of the last match lets the same line be awaited twice, as with the
    // map, which is entered at the start and again after quitting the level.
    const auto found = game->getErrors().find(line, logRead);
    if (found != std::string::npos) logRead = found + line.size();
    return found != std::string::npos;
  }

  void clickUntil(Vec2 point, const std::function<bool()>& done) {
    // The game measures y from the bottom and the window from the top: in a 360x640 window the
    // point (36, 512) becomes the pixel (36, 128).
    const Vec2 pixel = pixels.at(point.x / kSize.width, 1 - point.y / kSize.height);
    const Words click{"mousemove", "--window", window, format("%.0f", pixel.x), format("%.0f", pixel.y),
                      "click",     "1"};
    // Looks before each click, so clicking ends once the goal is reached. A click itself counts as
    // not done, which leads to another look.
    ASSERT_TRUE(eventually([&] { return done() || (xdotool(click), false); })) << game->getErrors();
  }

  void clickUntil(Vec2 point, const std::string& line) {
    clickUntil(point, [&] { return logged(line); });
  }

  void waitForLog(const std::string& line) {
    ASSERT_TRUE(eventually([&] { return logged(line); })) << game->getErrors();
  }

  void pressEscapeFor(const std::string& line) {
    // The key goes to whichever window has the focus, hence the synchronous focusing first.
    xdotool({"windowfocus", "--sync", window, "key", "Escape"});
    waitForLog(line);
  }

  dev::TemporaryDirectory data;
  // Members are destroyed in reverse order, so the game goes before the display it runs on, and
  // both before their data.
  Process display{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x720x24"}};
  std::optional<Process> game;
  Words onDisplay;
  std::string window;
  Size pixels;
  std::size_t logRead = 0;
};

/// Walks the same road headless, to learn where the buttons come to rest.
std::map<std::string, Vec2> rehearse(Size size) {
  dev::Session session({.size = size, .saves = false, .draws = false});
  session.launch();
  std::map<std::string, Vec2> points;
  const auto visit = [&](const char* script, const char* button) {
    // Each script continues from where the last tap led, so the visits cannot be reordered.
    dev::runScript(session, script);
    session.wait(2);
    points[button] = dev::findButton(button).value();
    session.tap(button);
  };
  visit("", "welcome_btn.png");
  visit("", "level_btn.png");
  visit("", "go_btn");
  visit("wait 8\nkey back", "quit_btn");
  visit("until screen map\nkey back", "exit_btn");
  return points;
}

TEST_F(RealWindow, APlayerReachesALevelFiresAShotAndQuits) {
  auto points = rehearse(kSize);
  // Each step stops the test when it fails, since the game would otherwise be left waiting to be quit.
  ASSERT_NO_FATAL_FAILURE(clickUntil(points["welcome_btn.png"], "onEnterTransitionDidFinish Maps"));
  ASSERT_NO_FATAL_FAILURE(clickUntil(points["level_btn.png"], "Opening start_game"));
  // A popup takes taps as it slides in, so its buttons are clicked where they come to rest.
  ASSERT_NO_FATAL_FAILURE(waitForLog("Opened start_game"));
  ASSERT_NO_FATAL_FAILURE(clickUntil(points["go_btn"], "onExit Maps"));
  ASSERT_NO_FATAL_FAILURE(waitForLog("Closed pop_minimum"));
  ASSERT_NO_FATAL_FAILURE(clickUntil(kSize.at(0.1f, 0.8f), "Shot fired"));
  ASSERT_NO_FATAL_FAILURE(pressEscapeFor("Opened quit_game"));
  ASSERT_NO_FATAL_FAILURE(clickUntil(points["quit_btn"], "onEnterTransitionDidFinish Maps"));
  ASSERT_NO_FATAL_FAILURE(pressEscapeFor("Opened exit_game"));
  // Here the process is watched instead of the log, since its end is the goal.
  ASSERT_NO_FATAL_FAILURE(clickUntil(points["exit_btn"], [this] { return !game->isRunning(); }));
  EXPECT_EQ(game->wait(), EXIT_SUCCESS) << game->getErrors();
}

}  // namespace
