#pragma once

#include "engine/scene/Application.h"

/// The game's answer to the platform's launch, background and foreground events.
class GameApplication : public engine::Application {
 public:
  /// Seeds the game's random numbers from the clock. To repeat a game, seed them again afterwards.
  GameApplication();

  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
};

/// The hook that a platform calls once, before anything else of the game. It makes the application, which
/// lives until the process ends. `activity` is the platform's own handle, and may be null.
extern "C" void native_app_init(void* activity);
