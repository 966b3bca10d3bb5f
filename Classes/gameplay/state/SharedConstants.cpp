/*
 * Works out two sizes anew at each call, so a result goes stale when the ball or screen width
 * changes.
 */
#include "Classes/gameplay/state/SharedConstants.h"

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/scene/Director.h"

namespace puzzle {
namespace {

constexpr double kMetresPerBall = 1.5;
constexpr double kDeadZoneOfWidth = 0.01;

}  // namespace

SharedConstants* SharedConstants::getInstance() {
  static SharedConstants instance;
  return &instance;
}

float SharedConstants::GetPTRatio() const {
  // A ball 48 points wide gives 48 / 1.5 = 32.
  return static_cast<float>(SharedMembers::getInstance()->ballWidth / kMetresPerBall);
}

int SharedConstants::GetMinMovigPixels() const {
  return static_cast<int>(engine::visibleSize().width * kDeadZoneOfWidth);
}

}  // namespace puzzle
