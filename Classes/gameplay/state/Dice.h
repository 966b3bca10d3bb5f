#pragma once

#include <cstdlib>
#include <iterator>

/// The chances of play. All come from `lrand48`, so that one seed repeats a game.
namespace puzzle {

/// From 0 to `bound` - 1; `bound` must be positive.
inline int randomBelow(std::size_t bound) {
  return static_cast<int>(static_cast<std::size_t>(lrand48()) % bound);
}

/// From 0 up to 1.
inline float randomFraction() {
  return static_cast<float>(lrand48()) * 0x1p-31f;
}

/// `items` must not be empty, for this and for `takeRandom`.
template <class Container>
const auto& pickRandom(const Container& items) {
  return *std::next(items.begin(), randomBelow(items.size()));
}

/// Removes the entry that it picks. The others keep their order.
template <class Container>
auto takeRandom(Container& items) {
  const auto place = std::next(items.begin(), randomBelow(items.size()));
  auto item = std::move(*place);
  items.erase(place);
  return item;
}

}  // namespace puzzle
