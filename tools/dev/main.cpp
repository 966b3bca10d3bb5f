/*
 * Builds the command line of a tool that drives the game without a display, with one subcommand
 * for each job. Each subcommand registers options that write into its own static variables, and a
 * callback that does the work. The callbacks run inside `parse`, after the options are filled in,
 * so whatever they throw reaches the handlers in `main` and becomes a message and a failing exit
 * status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Classes/levels/LevelCase.h"
#include "engine/core/Heap.h"
#include "engine/scene/WindowSize.h"
#include "tools/dev/Exhibits.h"
#include "tools/dev/LevelListing.h"
#include "tools/dev/Playtest.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"
#include "tools/dev/bench/Bench.h"
#include "tools/dev/monkey/MonkeyRun.h"

namespace {

// The options are held by reference until the command line is parsed, so they must outlive the
// function that calls this.
void addSizeOption(CLI::App& command, dev::SessionOptions& options) {
  const auto setSize = [&options](const std::string& text) { options.size = engine::parseWindowSize(text); };
  command.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
}

void addDrive(CLI::App& app) {
  // Static, because the callback runs after this function has returned. For the same reason it
  // needs no capture.
  static dev::SessionOptions options;
  CLI::App& command = *app.add_subcommand("drive", "Launch the game and run the script on standard input");
  addSizeOption(command, options);
  command.add_option("--data-dir", options.dataDirectory,
                     "Where progress is saved (default: a temporary place)");
  command.add_option("--config", options.configFile, "The deployment settings");
  command.add_option("--seed", options.seed, "The seed of all randomness");
  command.callback([] {
    dev::Session session(options);
    session.launch();
    dev::runScript(session, std::cin, std::cout);
  });
}

// Both ends of the range are allowed. A number outside it is refused during parsing, before the
// callback runs.
CLI::Option* addLevelOption(CLI::App& command, const char* name, int& level) {
  return command.add_option(name, level, "A level's number")->check(CLI::Range(1, LevelCase::kLevelCount));
}

// The range check sees one number at a time, so their order can only be tested once both are
// known.
void requireOrder(int first, int last) {
  if (first > last) throw std::runtime_error("the first level comes after the last");
}

void addLevels(CLI::App& app) {
  static int first = 1, last = LevelCase::kLevelCount;
  CLI::App& command = *app.add_subcommand("levels", "Print what the catalogue builds, one JSON line a level");
  addLevelOption(command, "first", first);
  addLevelOption(command, "last", last);
  command.callback([&command] {
    // The counts differ only when the first level is given alone. So `levels 7` prints level 7,
    // `levels 7 9` prints 7 to 9, and `levels` prints them all.
    if (command.count("first") > command.count("last")) last = first;
    requireOrder(first, last);
    for (int level = first; level <= last; ++level) {
      // A level whose description is empty is passed over, without a blank line in the output.
      if (const std::string line = dev::describeLevel(level); !line.empty()) std::cout << line << '\n';
    }
  });
}

void addPlaytest(CLI::App& app) {
  constexpr int kMostGames = 10'000;
  static dev::PlaytestOptions options;
  CLI::App& command =
      *app.add_subcommand("playtest", "Have the bot play levels, and print one JSON line a level");
  addLevelOption(command, "first", options.firstLevel)->required();
  addLevelOption(command, "last", options.lastLevel)->required();
  command.add_option("--games", options.games, "Games for each level (default: 20)")
      ->check(CLI::Range(1, kMostGames));
  command.add_option("--seed", options.seed, "The seed of all randomness");
  command.callback([] {
    requireOrder(options.firstLevel, options.lastLevel);
    const int faults = dev::playtest(options, std::cout, std::cerr);
    // Thrown only after `playtest` has returned, so the reports are already written. It makes the
    // exit status tell a caller that something went wrong.
    if (faults > 0) throw std::runtime_error(std::to_string(faults) + " of the games had a fault");
  });
}

void addMonkey(CLI::App& app) {
  constexpr int kMostEvents = 100'000'000;
  static dev::MonkeyOptions options;
  CLI::App& command = *app.add_subcommand(
      "monkey", "Give the game random input; at a fault, print the script that repeats it");
  addSizeOption(command, options.session);
  command.add_option("--seed", options.session.seed, "The seed of all randomness");
  command.add_option("--events", options.events, "How many (default: 5000)")
      ->check(CLI::Range(1, kMostEvents));
  command.callback([] { dev::runMonkey(options, std::cout); });
}

void addShow(CLI::App& app) {
  static dev::SessionOptions options{.saves = false};
  static std::string name, file;
  static bool list = false;
  CLI::App& command = *app.add_subcommand("show", "Take a screenshot of a layout, level, screen or effect");
  addSizeOption(command, options);
  command.add_flag("--list", list, "Print the names");
  command.add_option("name", name, "What to show");
  command.add_option("file", file, "The PNG file to write");
  command.callback([] {
    const dev::Exhibits exhibits = dev::listExhibits();
    if (list) {
      for (const auto& exhibit : exhibits) std::cout << exhibit.first << '\n';
      return;
    }
    // Positional arguments are filled in order, so a missing name leaves the file empty too, and
    // one test covers both.
    if (file.empty()) throw std::runtime_error("show needs a name and a file, or --list");
    if (!exhibits.contains(name))
      throw std::runtime_error("nothing is called \"" + name + "\"; try show --list");
    // The session is made only after the name has been found, so a mistyped name costs no start.
    // The exhibit then brings the session to the scene, and the screenshot must come last.
    dev::Session session(options);
    exhibits.at(name)(session);
    session.saveScreenshot(file);
  });
}

void addBench(CLI::App& app) {
  constexpr int kMostRounds = 99;
  static int rounds = 3;
  CLI::App& command = *app.add_subcommand("bench", "Print one JSON object of speed and memory figures");
  command.add_option("--rounds", rounds, "Launches to take the medians of (default: 3)")
      ->check(CLI::Range(1, kMostRounds));
  command.callback([] { std::cout << dev::bench(rounds) << '\n'; });
}

}  // namespace

int main(int argc, char** argv) {
  engine::shareOneHeap();
  CLI::App app("Runs Zindle Moor with no display, on stepped time and a scripted host.", "zindle-dev");
  // Exactly one subcommand has to be named; with none, `parse` throws.
  app.require_subcommand(1);
  addDrive(app);
  addLevels(app);
  addPlaytest(app);
  addMonkey(app);
  addShow(app);
  addBench(app);
  try {
    app.parse(argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpRequest) {
    // A request for help arrives as an exception that is also a `std::exception`, so its handler
    // must come before the general one. `exit` prints the help and returns the status for success.
    return app.exit(helpRequest);
  } catch (const std::exception& error) {
    // Bad arguments and failures of a callback both end here, with the same message form and the
    // same exit status.
    std::cerr << "zindle-dev: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
