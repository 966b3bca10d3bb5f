#include "platform/desktop/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/input/InputDispatcher.h"
#include "engine/render/GlView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

FramePacer::Time now() {
  return std::chrono::steady_clock::now();
}

void handleKeyUp(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) InputDispatcher::getInstance()->keyReleased(Key::Back);
  if (key == SDLK_F1) InputDispatcher::getInstance()->keyReleased(Key::Menu);
}

void handleButton(const SDL_MouseButtonEvent& event, const GlView& view) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 location = view.windowToLogical({event.x, event.y});
  if (event.state == SDL_RELEASED) {
    InputDispatcher::getInstance()->touchUp(location);
  } else if (Rect({}, view.getLogicalSize()).contains(location)) {
    // Not in the margins, where screens park what they have slid out of sight.
    InputDispatcher::getInstance()->touchDown(location);
  }
}

}  // namespace

MainLoop::MainLoop(GlView& view, Application& application)
    : view_(view), application_(application), pacer_(now()) {}

void MainLoop::run() {
  while (!Director::getInstance()->hasQuit()) {
    if (inBackground_) {
      idleUntilEvent();
    } else {
      playFrame();
    }
  }
}

void MainLoop::playFrame() {
  std::this_thread::sleep_until(pacer_.getDeadline());
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  Director::getInstance()->step(pacer_.beginFrame(now()));
  if (inBackground_ || Director::getInstance()->hasQuit()) return;
  Director::getInstance()->draw(*Renderer::getInstance());
  view_.swap();
}

void MainLoop::idleUntilEvent() {
  if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
  // No time passes, but a request to quit is carried out and what the event changed is saved.
  Director::getInstance()->step(0);
  pacer_.restart(now());
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Director::getInstance()->quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window);
    case SDL_KEYUP: return handleKeyUp(event.key.keysym.sym);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button, view_);
    case SDL_MOUSEMOTION:
      return InputDispatcher::getInstance()->touchMove(
          view_.windowToLogical({event.motion.x, event.motion.y}));
  }
}

void MainLoop::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputDispatcher::getInstance()->cancelTouch();
  }
}

void MainLoop::setInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) {
    application_.enterBackground();
  } else {
    application_.enterForeground();
  }
}
