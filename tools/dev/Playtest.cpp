/*
 * Plays many games with a bot in parallel processes and sums up each level. The parent maps one
 * shared block of games and forks the players; each player walks through the whole schedule and
 * plays the games it is first to claim. The parent polls for players that have ended, notes a
 * crash in the game it struck and starts a replacement, and reports a level once all its games are
 * finished. The results of a game reach the parent only through the shared block.
 */
#include "tools/dev/Playtest.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>
#include <set>
#include <span>
#include <thread>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tools/dev/Session.h"
#include "tools/dev/bot/Bot.h"

using namespace engine;

namespace dev {
namespace {

// Nobody watches, and a long frame skips no step of a turn.
constexpr float kFrameSeconds = 0.125f;
// In real time: a game that takes this long is stuck in a loop.
constexpr unsigned kWatchdogSeconds = 120;
constexpr std::chrono::milliseconds kPollInterval{20};

/// Written by the process that plays the game, and read by the parent, which so outlives any crash.
struct Game {
  // Zero until a process claims the game, then that process's id, by which the parent finds the
  // game a dead player left behind.
  std::atomic<pid_t> player = 0;
  std::atomic<bool> finished = false;
  bool won = false;
  int shots = 0;
  int stars = 0;
  int score = 0;
  std::array<char, 160> fault{};

  bool hasFault() const { return fault[0] != '\0'; }
  void noteFault(std::string_view text) {
    // The first fault stays and later ones are dropped. At most 159 characters are copied, so the
    // last byte stays zero and ends the string.
    if (!hasFault()) text.copy(fault.data(), fault.size() - 1);
  }
};

/// The games of a playtest, level by level, in memory that forked processes share.
class Schedule {
 public:
  explicit Schedule(size_t count) {
    void* memory =
        mmap(nullptr, count * sizeof(Game), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("not enough memory for that many games");
    games = {static_cast<Game*>(memory), count};
    std::uninitialized_default_construct(games.begin(), games.end());
  }
  ~Schedule() { munmap(games.data(), games.size_bytes()); }
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;

  std::span<Game> games;
};

void play(Session& session, int level, std::uint64_t seed, Game& game) {
  setLogSink([&game](LogLevel severity, std::string_view line) {
    if (severity == LogLevel::Error) game.noteFault(line);
  });
  srand48(static_cast<long>(seed));
  try {
    const puzzle::ArcadeLevelLayer* screen = session.enterLevel(level);
    Bot bot(session);
    bot.playLevel(Bot::Style::Win);
    game.won = screen->IsLevelWon();
    game.shots = bot.getShotCount();
    game.stars = screen->GetCurrentStars();
    game.score = screen->GetArcadeMode()->GetScore();
  } catch (const std::exception& error) {
    // An exception ends only this game: it becomes its fault, and the player goes on to the next.
    game.noteFault(error.what());
  }
}

class Playtest {
 public:
  Playtest(const PlaytestOptions& options, std::ostream& out, std::ostream& faults)
      : options(options),
        out(out),
        faults(faults),
        schedule(static_cast<size_t>(options.lastLevel - options.firstLevel + 1) * options.games),
        nextReport(options.firstLevel) {}

  int run() {
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    while (players.size() < std::min(cores, schedule.games.size())) startPlayer();
    while (!players.empty()) {
      std::this_thread::sleep_for(kPollInterval);
      collectPlayers();
      while (nextReport <= options.lastLevel && isFinished(nextReport)) report(nextReport++);
    }
    return faultCount;
  }

 private:
  std::span<Game> gamesOf(int level) const {
    // With 20 games a level and first level 5, level 7 takes the games from index 40 to 59.
    return schedule.games.subspan(static_cast<size_t>(level - options.firstLevel) * options.games,
                                  options.games);
  }

  bool isFinished(int level) const {
    return std::ranges::all_of(gamesOf(level), [](const Game& game) { return game.finished.load(); });
  }

  void startPlayer() {
    // A fork copies unwritten output too, which a player could then print a second time.
    out.flush();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a process");
    if (pid > 0) {
      players.insert(pid);
      return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      playUnclaimedGames();
    } catch (const std::exception& error) {
      faults << error.what() << std::endl;
      _exit(EXIT_FAILURE);
    }
    // The player must not return into the parent's loop; _exit also skips the clean-up it would
    // otherwise run on its copies of the parent's objects.
    _exit(EXIT_SUCCESS);
  }

  void playUnclaimedGames() {
    Session session({.saves = false, .draws = false});
    session.goToMap();
    session.setFrameSeconds(kFrameSeconds);
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
      for (int number = 0; number < options.games; ++number) {
        Game& game = gamesOf(level)[number];
        // Claiming is one atomic step that succeeds only while the id is still 0, so no two
        // players take the same game. A replacement also starts at the first game and passes over
        // those already claimed.
        if (pid_t nobody = 0; !game.player.compare_exchange_strong(nobody, getpid())) continue;
        // Each call restarts the countdown; if it runs out, SIGALRM by default ends the process,
        // and the parent notes that as the game's fault.
        alarm(kWatchdogSeconds);
        // The seed is built from the given seed, the level and the number alone, so it does not
        // matter which process plays the game or which levels are played with it.
        play(session, level, Random(Random(Random(options.seed).next() + level).next() + number).next(),
             game);
        // Set last, as the atomic store publishes the plain fields written before it.
        game.finished = true;
      }
    }
  }

  void collectPlayers() {
    // Loops over a copy, because players is changed in the loop.
    for (pid_t pid : std::set(players)) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) != pid) continue;
      players.erase(pid);
      if (status != 0) replaceCrashedPlayer(pid, status);
    }
  }

  void replaceCrashedPlayer(pid_t pid, int status) {
    const auto game =
        std::ranges::find_if(schedule.games, [pid](const Game& g) { return g.player == pid && !g.finished; });
    // No open game means that the player failed before or between games, as in setting up its
    // session; a replacement could fail the same way for ever.
    if (game == schedule.games.end()) throw std::runtime_error("the game failed outside a level");
    game->noteFault(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "the game exited");
    // Done for the dead player, or the reports would wait for this game for ever.
    game->finished = true;
    startPlayer();
  }

  void report(int level) {
    const std::span<Game> games = gamesOf(level);
    int wins = 0, levelFaults = 0, shots = 0, winningShots = 0, bestScore = 0;
    std::array<int, 4> stars{};
    for (const Game& game : games) {
      shots += game.shots;
      // A fault outranks a win: such a game adds to the shots but to none of the winning figures.
      if (game.hasFault()) {
        ++levelFaults;
        faults << format("level %d, game %td: %s\n", level, &game - games.data() + 1, game.fault.data());
      } else if (game.won) {
        ++wins;
        ++stars[game.stars];
        winningShots += game.shots;
        bestScore = std::max(bestScore, game.score);
      }
    }
    faultCount += levelFaults;
    // With 400 shots in 20 games, 5 of them won with 90 shots in all, shots is 20.0 and
    // shots_to_win 18.0; with no win the divisor is 1 and the result 0.0.
    out << format(R"({"level":%d,"games":%d,"wins":%d,"faults":%d,"shots":%.1f,"shots_to_win":%.1f,)"
                  R"("stars":[%d,%d,%d],"best_score":%d})",
                  level, options.games, wins, levelFaults, 1.0 * shots / options.games,
                  1.0 * winningShots / std::max(wins, 1), stars[1], stars[2], stars[3], bestScore)
        << std::endl;
  }

  const PlaytestOptions options;
  std::ostream& out;
  std::ostream& faults;
  Schedule schedule;
  std::set<pid_t> players;
  int nextReport;
  int faultCount = 0;
};

}  // namespace

int playtest(const PlaytestOptions& options, std::ostream& out, std::ostream& faults) {
  return Playtest(options, out, faults).run();
}

}  // namespace dev
