#pragma once

#include <cstdint>

namespace engine {

/// A small seeded generator (SplitMix64). Looks draw from one of these and never from the C library's,
/// so that a spark more or less cannot change the course of a game.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The generator of particles and other decoration.
  static Random& forEffects() {
    static Random shared(1);
    return shared;
  }

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }
  /// From 0 to `bound` - 1; `bound` must be positive.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
  /// From 0 up to, but not including, 1.
  float unit() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
  float between(float low, float high) { return low + (high - low) * unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace engine
