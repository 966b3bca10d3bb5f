#pragma once

#include <array>

#include "Classes/levels/LevelInitializer.h"

namespace puzzle {

/// The scores that earn a level's stars.
class StarScores {
 public:
  static constexpr int kMaxStars = 3;

  StarScores() = default;
  explicit StarScores(const LevelInitializer& level)
      : scores{level.GetStar1Score(), level.GetStar2Score(), level.GetStar3Score()} {}

  /// `star` counts from 1.
  int scoreOf(int star) const { return scores[star - 1]; }

  int starsFor(int score) const {
    int stars = kMaxStars;
    while (stars > 0 && score < scoreOf(stars)) --stars;
    return stars;
  }

  /// The highest star that a rise from `before` to `after` earns, or 0.
  int starCrossed(int before, int after) const {
    const int stars = starsFor(after);
    return stars > 0 && before < scoreOf(stars) ? stars : 0;
  }

 private:
  std::array<int, kMaxStars> scores{};
};

}  // namespace puzzle
