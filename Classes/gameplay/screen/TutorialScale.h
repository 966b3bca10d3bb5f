#pragma once

#include "engine/scene/Director.h"

/// The tutorial's sizes are given for a screen 420 points wide.
inline float tutorialScale() {
  return engine::visibleSize().width / 420;
}
