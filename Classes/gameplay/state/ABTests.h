#pragma once

namespace puzzle {

/// The player's test groups, which the platform side writes into the settings.
class ABTests {
 public:
  enum Group { kNoGroup = -1, kControlGroup = 0, kGroupA = 2, kGroupB = 3 };

  static ABTests* getInstance();

  Group AimingMethod() const;
  /// The control group sees the comics.
  Group ComicsMethod() const;
  Group GetLevelsTestGroup() const { return kNoGroup; }
};

}  // namespace puzzle
