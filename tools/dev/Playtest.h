#pragma once

#include <iosfwd>

namespace dev {

struct PlaytestOptions {
  int firstLevel = 1;
  int lastLevel = 1;
  int games = 20;
  long seed = 1;
};

/// Has the bot play each level, in one process for each core, and prints a JSON line a level to `out` and a
/// line a fault to `faults`. Returns the number of faults. The caller must not have a `Session`.
///
/// A game's outcome depends only on the seed, the level and the game's number.
int playtest(const PlaytestOptions& options, std::ostream& out, std::ostream& faults);

}  // namespace dev
