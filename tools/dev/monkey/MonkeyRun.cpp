/*
 * Spends the event budget on one launch of the game after another, each in a forked child. A
 * Launch owns a temporary directory through which the two processes communicate: the child keeps
 * its data and script there and adds a report if it finishes, and the parent reads them after the
 * child has ended. runMonkey() adds up the reports, or prints the script and throws at the first
 * launch that fails.
 */
#include "tools/dev/monkey/MonkeyRun.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/core/FileUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"
#include "tools/dev/TemporaryDirectory.h"
#include "tools/dev/monkey/Monkey.h"

using namespace engine;

namespace dev {
namespace {

// In real time: a line that takes this long is stuck in a loop.
constexpr unsigned kWatchdogSeconds = 180;

constexpr const char* kScriptFile = "script";
constexpr const char* kReportFile = "report";

/// One launch of the game, from its start to the last event or the exit button.
class Launch {
 public:
  Launch(const SessionOptions& options, std::uint64_t monkeySeed)
      : options_(options), monkeySeed_(monkeySeed) {
    // This has to wait for the constructor's body, because files_ is declared after options_ and
    // is therefore constructed later.
    options_.dataDirectory = files_.getFile("data");
  }

  /// Returns the status of its process.
  int run(int events) const {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    // By way of exit(), for the leak checker to have its say.
    if (child == 0) std::exit(runHere(events));
    // waitpid() returns -1 when a signal interrupts it, hence the loop.
    int status = 0;
    while (waitpid(child, &status, 0) != child) continue;
    return status;
  }

  std::string read(const char* file) const { return FileUtils::readFile(files_.getFile(file)).value_or(""); }

 private:
  // Runs in the child only. The exit() that follows doesn't destroy the caller's local Launch, so
  // the directory is still there for the parent to read.
  int runHere(int events) const {
    // Ends the child if its parent dies first, so that no game is left running alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      play(events);
      return EXIT_SUCCESS;
    } catch (const std::exception& error) {
      std::cerr << error.what() << std::endl;
      return EXIT_FAILURE;
    }
  }

  void play(int events) const {
    std::ofstream script(files_.getFile(kScriptFile));
    script << format("# For zindle-dev drive --size %gx%g --seed %ld\n", options_.size.width,
                     options_.size.height, options_.seed);
    Session session(options_);
    session.launch();
    Monkey monkey(monkeySeed_, [&](const std::string& line) {
      // Flushed before the line runs, so that a crash leaves the line that caused it in the
      // script.
      script << line << std::endl;
      // Each call replaces the previous alarm. If it goes off, SIGALRM kills the process, which
      // describeEnd() reports as an endless frame.
      alarm(kWatchdogSeconds);
      runLine(session, line, std::cout);
    });
    monkey.play(events);
    const Dictionary taps(monkey.getTaps().begin(), monkey.getTaps().end());
    files_.writeFile(kReportFile, printJson(Dictionary{{"events", monkey.getEventCount()}, {"taps", taps}}));
  }

  SessionOptions options_;
  const std::uint64_t monkeySeed_;
  const TemporaryDirectory files_;
};

std::string describeEnd(int status) {
  if (!WIFSIGNALED(status)) return "the fault above";
  return WTERMSIG(status) == SIGALRM ? "an endless frame"
                                     : format("a crash (%s)", strsignal(WTERMSIG(status)));
}

}  // namespace

void runMonkey(const MonkeyOptions& options, std::ostream& out) {
  Random seeds(options.session.seed);
  int events = 0, launches = 0;
  Dictionary taps;
  for (; events < options.events; ++launches) {
    const Launch launch(options.session, seeds.next());
    // The next launch gets what is left: if the first of 5000 quits after 1200 events, the second
    // is asked for 3800.
    if (const int status = launch.run(options.events - events); status != 0) {
      out << launch.read(kScriptFile) << std::flush;
      throw std::runtime_error(format("seed %ld met %s, which the script repeats", options.session.seed,
                                      describeEnd(status).c_str()));
    }
    const Value report = parseJson(launch.read(kReportFile)).value();
    events += report["events"].asInt();
    for (const auto& [button, count] : report["taps"].asDictionary()) {
      taps[button] = taps[button].asInt() + count.asInt();
    }
  }
  out << printJson(Dictionary{{"events", events}, {"launches", launches}, {"taps", taps}}) << std::endl;
}

}  // namespace dev
