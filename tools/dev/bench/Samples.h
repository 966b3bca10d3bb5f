#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace dev {

using Samples = std::vector<double>;

/// The sample that this share of them does not exceed. There must be some.
inline double percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(static_cast<size_t>(share * samples.size()), samples.size() - 1));
}

inline double median(const Samples& samples) {
  return percentile(samples, 0.5);
}

inline double sum(const Samples& samples) {
  return std::reduce(samples.begin(), samples.end());
}

/// The real time that `work` takes.
double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace dev
