#pragma once

#include <string>

namespace dev {

/// Measures the bare loop and the game by turns, each in a new process, and returns the median of every
/// figure over the rounds as a JSON object. The caller must not have started a session or a thread.
std::string bench(int rounds);

}  // namespace dev
