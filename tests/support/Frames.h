#pragma once

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

/// For tests of the engine alone. Tests of the game use `dev::Session`.
namespace test {

inline void stepFrames(int count = 1) {
  for (int i = 0; i < count; ++i) engine::Director::getInstance()->step(engine::Clock::kFrameSeconds);
}

inline void stepSeconds(float seconds) {
  stepFrames(static_cast<int>(std::lround(seconds / engine::Clock::kFrameSeconds)));
}

/// A new empty scene, already running.
inline engine::Scene* runNewScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(scene);
  stepFrames();
  return scene;
}

inline void tapAt(engine::Vec2 point) {
  engine::InputDispatcher::getInstance()->touchDown(point);
  engine::InputDispatcher::getInstance()->touchUp(point);
}

}  // namespace test
