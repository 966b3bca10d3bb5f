#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/Random.h"

namespace dev {

/// The monkey's choices. They never touch the game's own generators, or a script could not repeat a run.
class Dice : public engine::Random {
 public:
  using Random::Random;

  bool chance(float probability) { return unit() < probability; }

  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[below(static_cast<int>(choices.size()))];
  }

  /// One of `items`, which must not be empty, each as likely as `weightOf` says.
  template <class Items, class Weigh>
  const auto& weighted(const Items& items, Weigh weightOf) {
    float total = 0;
    const auto* chosen = &*std::begin(items);
    for (const auto& item : items) {
      const float weight = weightOf(item);
      total += weight;
      if (unit() * total < weight) chosen = &item;
    }
    return *chosen;
  }
};

}  // namespace dev
