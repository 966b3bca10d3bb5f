#include "engine/render/GlView.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/render/SdlSurface.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is gone, the leak check takes what its globals held for leaks.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

// The leak check follows the driver's dynamic thread storage through a record of its blocks that can go
// stale, and then faults while it stops the threads at exit. Those blocks hold nothing of ours.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

namespace engine {

namespace {

// Leaves room for the title bar and a little of the desktop.
constexpr float kShareOfDisplay = 0.92f;
constexpr float kSmallestWindowScale = 0.25f;

GlView* current = nullptr;

[[noreturn]] void fail(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

float getFittingScale(Size content, Size room) {
  return std::min(room.width / content.width, room.height / content.height);
}

/// SDL falls back on these by itself when it finds no display, and would run the game unseen.
bool isDisplayMissing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

class VideoSubsystem {
 public:
  explicit VideoSubsystem(GlView::Mode mode) {
    const bool offscreen = mode == GlView::Mode::Offscreen;
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // A tool reads no events, so it would never learn that it was told to stop.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (!offscreen && isDisplayMissing()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("cannot open a display (the game needs a graphical desktop)");
    }
  }
  ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void requestOpenGlEs2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Size fitToDisplay(Size size) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
  return size * std::min(1.0f, getFittingScale(size, Size(display.w, display.h) * kShareOfDisplay));
}

SDL_Window* openWindow(const std::string& title, Size logicalSize, GlView::Mode mode) {
  const bool shown = mode == GlView::Mode::Window;
  const Size size = shown ? fitToDisplay(logicalSize) : logicalSize;
  requestOpenGlEs2();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.width),
                       std::lround(size.height),
                       SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (!window) fail("cannot open a window for OpenGL ES 2");
  const Size smallest = size * kSmallestWindowScale;
  if (shown) SDL_SetWindowMinimumSize(window, std::ceil(smallest.width), std::ceil(smallest.height));
  return window;
}

}  // namespace

struct GlView::Video {
  Video(const std::string& title, Size logicalSize, Mode mode)
      : subsystem(mode),
        window(openWindow(title, logicalSize, mode), SDL_DestroyWindow),
        context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) fail("cannot start OpenGL ES 2");
  }

  Size measure(void (*getSize)(SDL_Window*, int*, int*)) const {
    int width = 0, height = 0;
    getSize(window.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
  }

  VideoSubsystem subsystem;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
};

GlView::GlView(const std::string& title, Size logicalSize, Mode mode)
    : logicalSize_(logicalSize), video_(std::make_unique<Video>(title, logicalSize, mode)) {
  assert(!current);
  current = this;
  if (mode == Mode::Window) SDL_GL_SetSwapInterval(1);
}

GlView::~GlView() {
  current = nullptr;
}

GlView* GlView::getCurrent() {
  return current;
}

Rect GlView::getViewport() const {
  const Size pixels = video_->measure(SDL_GL_GetDrawableSize);
  const Size fitted = logicalSize_ * getFittingScale(logicalSize_, pixels);
  const Size size(std::round(fitted.width), std::round(fitted.height));
  return {{std::floor((pixels.width - size.width) / 2), std::floor((pixels.height - size.height) / 2)}, size};
}

Vec2 GlView::windowToLogical(Vec2 windowPoint) const {
  const Size window = video_->measure(SDL_GetWindowSize), pixels = video_->measure(SDL_GL_GetDrawableSize);
  const Rect viewport = getViewport();
  const Vec2 inside =
      pixels.at(windowPoint.x / window.width, 1 - windowPoint.y / window.height) - viewport.origin;
  return logicalSize_.at(inside.x / viewport.size.width, inside.y / viewport.size.height);
}

void GlView::setIcon(const Image& icon) {
  if (const SdlSurface surface = viewAsSurface(icon)) SDL_SetWindowIcon(video_->window.get(), surface.get());
}

void GlView::swap() {
  SDL_GL_SwapWindow(video_->window.get());
}

void GlView::finish() {
  glFinish();
}

}  // namespace engine
