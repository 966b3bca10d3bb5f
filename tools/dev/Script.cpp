/*
 * Runs the commands of a dev script against a session, one line at a time. A line is cut at its
 * comment and split into words; the first picks an entry of the command table, whose limits on the
 * number of words are checked before its function runs. The functions rely on that and index their
 * words without counting them. Failures are exceptions, and runScript stops at the first and adds
 * the line to its message.
 */
#include "tools/dev/Script.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/storage/Settings.h"
#include "tools/dev/Condition.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/Session.h"
#include "tools/dev/backend/ScriptedBackend.h"
#include "tools/dev/bot/Bot.h"
#include "tools/dev/monkey/Recovery.h"

using namespace engine;

namespace dev {
namespace {

using Words = std::vector<std::string>;

constexpr double kLongestWait = 24 * 3600;
constexpr double kLongestClockShift = 10 * 365 * 24 * 3600;

/// One line being run: its words after the command's own.
struct Call {
  Session& session;
  std::ostream& out;
  Words words;

  double number(std::size_t index, double low, double high) const {
    const auto value = parseDouble(words[index]);
    if (value && *value >= low && *value <= high) return *value;
    throw std::runtime_error(format("\"%s\" is not a number from %g to %g", words[index].c_str(), low, high));
  }

  int whole(std::size_t index, int low, int high) const {
    const auto value = parseInt(words[index]);
    if (value && *value >= low && *value <= high) return *value;
    throw std::runtime_error(
        format("\"%s\" is not a whole number from %d to %d", words[index].c_str(), low, high));
  }

  Vec2 point() const {
    // Both numbers are fractions of the visible size: 0.5 0.5 is the middle.
    return visibleSize().at(static_cast<float>(number(0, 0, 1)), static_cast<float>(number(1, 0, 1)));
  }

  /// Whether the first word is `yes`; it must be that or `no`.
  bool isFirstOf(const char* yes, const char* no) const {
    if (words[0] != yes && words[0] != no) throw std::runtime_error(format("expected %s or %s", yes, no));
    return words[0] == yes;
  }
};

void tap(Call& call) {
  // One word names a button; with two, tap level 12 goes to a level of the map and tap 0.5 0.25 to
  // a point.
  if (call.words.size() == 1) return call.session.tap(call.words[0]);
  if (call.words[0] == "level")
    return call.session.tapLevel(call.whole(1, 1, puzzle::LevelsFactory::kLastLevel));
  call.session.tap(call.point());
}

void printState(Call& call) {
  // Draws first, since the state's draw calls and quads come from the renderer's frame statistics.
  call.session.draw();
  call.out << printJson(describeState()) << std::endl;
}

void expect(Call& call) {
  const Condition condition(call.words);
  call.session.draw();
  if (!condition.holds()) throw std::runtime_error("but it is " + condition.describeActual());
}

void waitUntil(Call& call) {
  // Built before the wait, so an unknown member fails at once and not after waiting in vain.
  const Condition condition(call.words);
  if (call.session.waitUntil([&] { return condition.holds(); })) return;
  throw std::runtime_error("waited in vain; it is " + condition.describeActual());
}

void storeSetting(Call& call) {
  // A value that parses as a whole number is stored as one and anything else as text, so 5 and
  // five go different ways.
  if (const auto number = parseInt(call.words[1]))
    return Settings::getInstance()->setInt(call.words[0], *number);
  Settings::getInstance()->setString(call.words[0], call.words[1]);
}

void storeProgress(Call& call) {
  constexpr int kModestScore = 1000;
  const int levels = call.whole(0, 0, puzzle::LevelsFactory::kLastLevel);
  for (int index = 0; index < levels; ++index) {
    // The second argument runs 1, 2, 3 and over again: progress 4 stores 1, 2, 3, 1 for the
    // indices 0 to 3, and progress 0 stores nothing.
    FBUserDefault::getInstance()->storeLevelResult(index, 1 + index % 3, kModestScore);
  }
}

void setDate(Call& call) {
  Clock::useSteppedTime(call.whole(0, 0, std::numeric_limits<int>::max()));
}

void setFrameLength(Call& call) {
  call.session.setFrameSeconds(static_cast<float>(call.number(0, 0.001, 1)));
}

Bot::Style readStyle(const Call& call) {
  return call.isFirstOf("win", "lose") ? Bot::Style::Win : Bot::Style::Lose;
}

void shoot(Call& call) {
  constexpr int kMostShots = 1000;
  Bot(call.session).playShots(readStyle(call), call.whole(1, 1, kMostShots));
}

void autoplay(Call& call) {
  // Read before the wait, so that a misspelt style fails at once.
  const Bot::Style style = readStyle(call);
  if (!call.session.waitUntil([] { return currentScreen() == "level"; }))
    throw std::runtime_error("no level began");
  Bot(call.session).playLevel(style);
  // An open popup is not enough; the next line can tap a button only once one is reachable.
  if (!call.session.waitUntil([] { return !openPopups().empty() && !reachableButtons().empty(); }))
    throw std::runtime_error("no popup opened");
}

struct Command {
  std::string_view name;
  // Both limits leave out the command's own name.
  std::size_t fewestWords;
  std::size_t mostWords;
  void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", 1, 1, [](Call& c) { c.session.wait(static_cast<float>(c.number(0, 0, kLongestWait))); }},
    {"tap", 1, 2, tap},
    {"down", 2, 2, [](Call& c) { c.session.touchDown(c.point()); }},
    {"move", 2, 2, [](Call& c) { c.session.touchMove(c.point()); }},
    {"up", 2, 2, [](Call& c) { c.session.touchUp(c.point()); }},
    {"key", 1, 1, [](Call& c) { c.session.pressKey(c.isFirstOf("back", "menu") ? Key::Back : Key::Menu); }},
    {"background", 0, 0, [](Call& c) { c.session.setInBackground(true); }},
    {"foreground", 0, 0, [](Call& c) { c.session.setInBackground(false); }},
    {"clock", 1, 1,
     [](Call& c) { Clock::shiftWallClock(c.number(0, -kLongestClockShift, kLongestClockShift)); }},
    {"autoplay", 1, 1, autoplay},
    {"shoot", 2, 2, shoot},
    {"date", 1, 1, setDate},
    {"frame", 1, 1, setFrameLength},
    {"server", 1, 3, [](Call& c) { c.session.getBackend().runCommand(c.words); }},
    {"draw", 0, 0, [](Call& c) { c.session.draw(); }},
    {"watch", 0, 0, [](Call& c) { c.session.watchInvariants(); }},
    {"recover", 0, 0, [](Call& c) { recover(c.session); }},
    {"network", 0, 0, [](Call& c) { c.session.waitForNetwork(); }},
    {"host", 1, 2, [](Call& c) { c.session.getHost().runCommand(c.words); }},
    {"screenshot", 1, 1, [](Call& c) { c.session.saveScreenshot(c.words[0]); }},
    {"state", 0, 0, printState},
    {"expect", 2, 8, expect},
    {"until", 2, 8, waitUntil},
    {"setting", 2, 2, storeSetting},
    {"progress", 1, 1, storeProgress},
    {"map", 0, 0, [](Call& c) { c.session.goToMap(); }},
    {"start", 1, 1, [](Call& c) { c.session.startLevel(c.whole(0, 1, puzzle::LevelsFactory::kLastLevel)); }},
};

}  // namespace

void runLine(Session& session, const std::string& line, std::ostream& out) {
  // Without a # find gives npos and substr keeps the whole line. A line left without words does
  // nothing.
  std::istringstream words(line.substr(0, line.find('#')));
  std::string name;
  if (!(words >> name)) return;
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("no such command");
  // The name has already been read off the stream, so the words start after it: tap level 3 gives
  // level and 3.
  Call call{session, out, {std::istream_iterator<std::string>(words), {}}};
  if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
    throw std::runtime_error("wrong number of arguments");
  }
  command->run(call);
  // Checked after each command that succeeds, so that a broken invariant is reported with the line
  // it showed up on.
  session.checkInvariants();
}

void runScript(Session& session, std::istream& script, std::ostream& out) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      runLine(session, line, out);
    } catch (const std::exception& error) {
      line.erase(0, line.find_first_not_of(' '));
      // Blank lines and comments are counted too, so the number matches the script's text.
      throw std::runtime_error(format("line %d, \"%s\": %s", number, line.c_str(), error.what()));
    }
  }
}

void runScript(Session& session, const std::string& script) {
  std::istringstream lines(script);
  runScript(session, lines, std::cout);
}

}  // namespace dev
