/*
 * Measures speed and memory over several rounds. In each round one child process saves a player's
 * progress, a second times the bare loop and a third plays the game on that progress. A child
 * hands its figures back as JSON in a temporary file, and the parent only gathers them and takes
 * the medians. As the children are forks, whatever the parent has set up before is part of each of
 * them.
 */
#include "tools/dev/bench/Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/render/BareLoop.h"
#include "engine/render/GlView.h"
#include "tools/dev/TemporaryDirectory.h"
#include "tools/dev/bench/TimedGame.h"

using namespace engine;

namespace dev {
namespace {

constexpr int kLevel = 368;
constexpr int kBareFrames = 600;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes.
  return usage.ru_maxrss / 1024.0;
}

/// A process of its own gives `measure` cold caches, new singletons and a peak of memory that is all its own.
Dictionary inNewProcess(const std::function<Dictionary()>& measure) {
  // Created before the fork, so that both processes know the same path.
  const TemporaryDirectory files;
  const pid_t child = fork();
  if (child == 0) {
    Dictionary answer;
    try {
      answer = measure();
    } catch (const std::exception& error) {
      // No exception may leave the child's branch, or the child would go on with the parent's
      // work. The message travels as a member of the answer.
      answer["error"] = error.what();
    }
    std::ofstream(files.getFile("answer")) << printJson(answer);
    // Ends the child without running destructors or exit handlers inherited from the parent. The
    // file is already complete, since the unnamed stream closed at the end of its statement.
    _exit(EXIT_SUCCESS);
  }
  // The exit status is not looked at. A child that died early shows by an answer that is missing
  // or does not parse, which is reported below as a crash.
  if (child < 0 || waitpid(child, nullptr, 0) != child) throw std::runtime_error("cannot start a process");
  std::string text;
  // Reads one line, so the answer has to be printed without line breaks.
  std::getline(std::ifstream(files.getFile("answer")), text);
  const std::optional<Value> answer = parseJson(text);
  if (!answer || answer->has("error"))
    throw std::runtime_error(answer ? (*answer)["error"].asString() : "a crash");
  return answer->asDictionary();
}

Dictionary measureBareLoop() {
  const GlView view("zindle-dev", Director::kDefaultSize, GlView::Mode::Offscreen);
  const BareLoop loop(view.getLogicalSize());
  Samples times;
  while (times.size() < kBareFrames) times.push_back(millisecondsOf([&loop] { loop.drawFrame(); }));
  return {{"bare_frame_ms", median(times)}, {"peak_mb", peakMegabytes()}};
}

/// `loadingMs` is what the system spent on loading the program, which a forked process is spared.
Dictionary measureGame(const std::string& dataDirectory, double loadingMs, double bareMegabytes) {
  // One game runs through all the stages, each starting where the one before it ended, so their
  // order cannot be changed.
  TimedGame game;
  const double startupMs = loadingMs + game.launch(dataDirectory);
  const Frames map = game.scrollMap();
  const double levelStartMs = game.startLevel(kLevel);
  // The 99th percentile covers raising the board and winning. The frames of aiming are kept apart
  // and give the medians for the level.
  Samples wholeGame = game.raiseBoard().wholeMs;
  const Frames aiming = game.aim();
  std::ranges::copy(game.win().wholeMs, std::back_inserter(wholeGame));
  return {{"level_frame_ms", median(aiming.wholeMs)},
          {"level_frame_p99_ms", percentile(wholeGame, 0.99)},
          {"map_frame_ms", median(map.wholeMs)},
          {"logic_frame_ms", median(aiming.logicMs)},
          {"level_start_ms", levelStartMs},
          {"startup_ms", startupMs},
          {"level_draw_calls", aiming.mostDrawCalls},
          {"map_draw_calls", map.mostDrawCalls},
          {"extra_rss_mb", peakMegabytes() - bareMegabytes}};
}

Dictionary measureRound(double loadingMs) {
  // Has to outlive all three children, since the game loads what the first one saved.
  const TemporaryDirectory data;
  inNewProcess([&data] {
    TimedGame::saveProgress(data.getPath());
    return Dictionary();
  });
  Dictionary bare = inNewProcess(measureBareLoop);
  // Taken out of the figures, not just read, so that the merge below does not carry it into the
  // result.
  const double bareMegabytes = bare.extract("peak_mb").mapped().asDouble();
  Dictionary figures = inNewProcess([&] { return measureGame(data.getPath(), loadingMs, bareMegabytes); });
  figures.merge(bare);
  return figures;
}

}  // namespace

std::string bench(int rounds) {
  // The processor time used so far, read before the rounds add to it: 0.05 seconds give 50 ms.
  const double loadingMs = 1000.0 * std::clock() / CLOCKS_PER_SEC;
  std::map<std::string, Samples> figures;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [key, figure] : measureRound(loadingMs)) figures[key].push_back(figure.asDouble());
  }
  Dictionary medians;
  // Rounds to three decimals: 1.23456 becomes 1.235. With an even number of rounds the median is
  // the upper of the two middle samples.
  for (const auto& [key, samples] : figures) medians[key] = std::round(median(samples) * 1000) / 1000;
  return printJson(medians);
}

}  // namespace dev
