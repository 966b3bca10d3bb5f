#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// The maker's logo, for a second, before the welcome screen.
class SplashScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static SplashScene* create();

  bool init() override;
  void onEnter() override;

 private:
  void finishSplash();
};
