/*
 * Watches a running game for things that must hold at any time, and throws at the first that does
 * not. The object listens to the log for as long as it lives, and each call of `check` looks at
 * the log, the coins, the progress, the way the game quits and the level on screen. What it saw
 * last time is kept between calls, because several rules are about change: saved results and the
 * frontier may not fall.
 */
#include "tools/dev/monkey/Invariants.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/bot/BoardCheck.h"

using namespace engine;
using namespace puzzle;

namespace dev {
namespace {

[[noreturn]] void fail(const std::string& breach) {
  throw std::runtime_error(breach);
}

// The remembered value moves on only when the check passes. Going from 2 stars to 3 is remembered;
// going from 3 to 2 fails.
void checkNoFall(const char* what, int level, int& before, int now) {
  if (now < before) fail(format("the saved %s of level %d fell from %d to %d", what, level, before, now));
  before = now;
}

void checkCoins() {
  // The wallet would hide a debt.
  if (const int coins = Settings::getInstance()->getInt(Wallet::kCoinsKey); coins < 0)
    fail(format("%d coins", coins));
}

/// A better result from the backend may be waiting for the next launch in its place.
bool isSavedAsWon(int index) {
  const FBUserDefault* store = FBUserDefault::getInstance();
  // The index counts from 0. The underscore after the number keeps level_1_ from matching
  // level_12_.
  return store->getLevelStars(index) > 0 ||
         store->getLevelStarsAndScores().find(format("level_%d_", index)) != std::string::npos;
}

void checkLevel(ArcadeLevelLayer& screen) {
  const int level = LevelsFactory::getInstance()->GetCurrentLevel();
  if (const int moves = screen.GetArcadeMode()->GetCurrentMoves(); moves < 0) fail(format("%d moves", moves));
  const bool showsWin = screen.IsLevelWon() && screen.IsResultShown();
  if (showsWin && !isSavedAsWon(level - 1)) {
    fail(format("the win of level %d is shown, but not saved", level));
  }
  // What follows is asked only when the cannon can shoot; during a turn the board is still
  // changing.
  if (!canShoot()) return;
  // The greatest level counts from 0 and the current one from 1: with a greatest level of 4,
  // levels 1 to 5 are open.
  if (level < 1 || level > LevelsFactory::getInstance()->GetGreatestLevel() + 1) {
    fail(format("level %d is played, but is not open", level));
  }
  if (const std::string flaw = findBoardFlaw(screen); !flaw.empty()) fail(flaw);
}

}  // namespace

// The sink holds a pointer to this object, so the destructor must take it away again. Lines may
// come from other threads, hence the lock. Only the first error is kept, as the likeliest to lie
// near the cause.
Invariants::Invariants() {
  setLogSink([this](LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex_);
    if (level == LogLevel::Error && firstError_.empty()) firstError_ = line;
  });
}

Invariants::~Invariants() {
  setLogSink(nullptr);
}

void Invariants::check() {
  checkLog();
  checkCoins();
  checkProgress();
  checkQuitting();
  if (auto* screen = Director::getInstance()->getRunningLayer<ArcadeLevelLayer>()) checkLevel(*screen);
}

void Invariants::checkLog() {
  const std::lock_guard lock(logMutex_);
  if (!firstError_.empty()) fail("the log says: " + firstError_);
}

void Invariants::checkProgress() {
  const int frontier = LevelsFactory::getInstance()->GetGreatestLevel();
  if (frontier < frontier_) fail(format("the frontier fell from %d to %d", frontier_, frontier));
  frontier_ = frontier;
  // Reading every result after every line would take longer than the game does.
  const std::string place = currentPlace();
  // The exchange stores the new place and returns the old one, so the results are read just once
  // after each change of place.
  if (std::exchange(place_, place) != place) checkResults();
}

void Invariants::checkResults() {
  // The frontier never falls here, since `checkProgress` has failed before that, so resizing adds
  // entries and drops none.
  results_.resize(frontier_ + 1);
  const FBUserDefault* store = FBUserDefault::getInstance();
  for (int index = 0; index <= frontier_; ++index) {
    checkNoFall("stars", index + 1, results_[index].stars, store->getLevelStars(index));
    checkNoFall("score", index + 1, results_[index].score, store->getLevelScore(index));
  }
}

void Invariants::checkQuitting() {
  if (!Director::getInstance()->hasQuit()) {
    // Remembers whether the question was open at the latest check before the game quit. Once it
    // has quit this is no longer updated, so the answer that counts is the one from before.
    mayQuit_ = std::ranges::count(openPopups(), "exit_game") > 0;
  } else if (!mayQuit_) {
    fail("the game quit without asking");
  }
}

}  // namespace dev
