#pragma once

#include <cmath>
#include <limits>

namespace engine {

/// Truncates, stopping at the ends of the type's range. Not-a-number gives 0.
template <class Integer>
Integer saturate(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  return std::isnan(number) ? 0 : static_cast<Integer>(number);
}

inline int saturatedSum(int a, int b) {
  return saturate<int>(static_cast<double>(a) + b);
}

inline int saturatedDifference(int a, int b) {
  return saturate<int>(static_cast<double>(a) - b);
}

}  // namespace engine
