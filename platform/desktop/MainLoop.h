#pragma once

#include "platform/desktop/FramePacer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {
class Application;
class GlView;
}  // namespace engine

/// Feeds the window's events to the engine and makes the frames. The mouse is the finger, Escape the back
/// key, F1 the menu key, and a minimised window is the background.
class MainLoop {
 public:
  MainLoop(engine::GlView& view, engine::Application& application);

  /// Returns when the game has quit or its window was closed.
  void run();

 private:
  void playFrame();
  void idleUntilEvent();
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void setInBackground(bool inBackground);

  engine::GlView& view_;
  engine::Application& application_;
  FramePacer pacer_;
  bool inBackground_ = false;
};
