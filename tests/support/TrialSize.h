#pragma once

#include <cstdlib>

namespace test {

/// How many rounds a long trial has.
struct TrialSize {
  /// With ZINDLE_FULL_TRIALS in the environment.
  int full;
  int usual;
  int sanitized;

  int get() const {
    if (std::getenv("ZINDLE_FULL_TRIALS")) return full;
#ifdef __SANITIZE_ADDRESS__
    return sanitized;
#else
    return usual;
#endif
  }
};

}  // namespace test
