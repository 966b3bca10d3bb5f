#pragma once

#include <iosfwd>

#include "tools/dev/Session.h"

namespace dev {

struct MonkeyOptions {
  /// Its size and its seed count.
  SessionOptions session;
  int events = 5000;
};

/// Lets the monkey loose on the game, in a process of its own so as to outlive a crash. Each time that the
/// monkey quits the game, it goes on as another player in a new one. The caller must not have a `Session`.
///
/// When all goes well it prints a JSON line of what was reached. At a fault it prints the script that repeats
/// it under `drive`, and throws std::runtime_error.
void runMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace dev
