#include "Classes/gameplay/state/ABTests.h"

#include "engine/storage/Settings.h"

namespace puzzle {

ABTests* ABTests::getInstance() {
  static ABTests instance;
  return &instance;
}

ABTests::Group ABTests::AimingMethod() const {
  // The platform stores a percentile, which splits the players into thirds.
  const int percentile = engine::Settings::getInstance()->getInt("aimType");
  if (percentile <= 32) return kControlGroup;
  return percentile <= 66 ? kGroupA : kGroupB;
}

ABTests::Group ABTests::ComicsMethod() const {
  return engine::Settings::getInstance()->getBool("showComicsAB") ? kControlGroup : kGroupA;
}

}  // namespace puzzle
