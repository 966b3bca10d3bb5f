#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

class LevelInitializer;
class ScriptedHost;

namespace engine {
class GlView;
class Image;
}  // namespace engine

namespace puzzle {
class ArcadeLevelLayer;
}

namespace dev {

class Invariants;
class ScriptedBackend;
class TemporaryDirectory;

struct SessionOptions {
  engine::Size size = engine::Director::kDefaultSize;
  /// Empty for a new temporary one.
  std::string dataDirectory;
  /// Off, the settings stay in memory and no directory is used.
  bool saves = true;
  std::string configFile;
  long seed = 1;
  /// Off, there is no GL context and nothing can be drawn.
  bool draws = true;
};

/// The real game with no display, on stepped time and a scripted host. The game's singletons outlive it, so
/// a process has only one. What cannot be done throws std::runtime_error.
class Session {
 public:
  using FrameRunner = std::function<void(const std::function<void()>& logic)>;

  explicit Session(const SessionOptions& options = {});
  ~Session();

  ScriptedHost& getHost() const { return *host_; }
  /// The first call starts it and points the game at it.
  ScriptedBackend& getBackend();

  /// Until the first is called, the second does nothing.
  void watchInvariants();
  void checkInvariants();

  /// Starts the app at its splash screen.
  void launch();
  /// These two launch if need be.
  void goToPlayButton();
  void goToMap();
  /// From the map, by way of the level's button and its popup, until the cannon can shoot.
  void startLevel(int level);
  /// The three steps of that.
  void openLevelPopup(int level);
  void tapGo();
  void waitForFirstShot();
  /// Goes straight to a level screen, for any level of the catalogue or for a definition that `makeLevel`
  /// builds for each attempt. It does not wait for the board to rise.
  puzzle::ArcadeLevelLayer* enterLevel(int level);
  puzzle::ArcadeLevelLayer* enterLevel(std::function<std::unique_ptr<LevelInitializer>()> makeLevel,
                                       int number = 1);

  /// Longer frames make the same game in fewer steps.
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  /// From now on each frame's input and logic are handed to `runner`, which must run them once.
  void setFrameRunner(FrameRunner runner) { frameRunner_ = std::move(runner); }
  void step();
  void wait(float seconds);
  /// Steps until `done`; false when that takes more than `limit` seconds of game time.
  bool waitUntil(const std::function<bool()>& done, float limit = 30);
  /// Likewise, but throws when `what` does not come.
  void require(const std::function<bool()>& condition, const char* what);
  /// Waits, in real time, until no request is under way.
  void waitForNetwork();

  /// Each of these takes a frame. Points are in the window, from its bottom left.
  void touchDown(engine::Vec2 point);
  void touchMove(engine::Vec2 point);
  void touchUp(engine::Vec2 point);
  void pressKey(engine::Key key);
  void tap(engine::Vec2 point);
  /// Touches the topmost button of that name that a finger can reach.
  void tap(const std::string& name);
  /// Scrolls the map to the level's button and touches it.
  void tapLevel(int level);

  void setInBackground(bool inBackground);

  /// Does nothing in a session that does not draw.
  void draw();
  engine::Image capture();
  void saveScreenshot(const std::string& file);

 private:
  void stepAfter(const std::function<void()>& event);

  long seed_;
  float frameSeconds_ = engine::Clock::kFrameSeconds;
  std::unique_ptr<TemporaryDirectory> temporaryData_;
  std::unique_ptr<engine::GlView> view_;
  FrameRunner frameRunner_ = [](const auto& logic) { logic(); };
  std::unique_ptr<ScriptedBackend> backend_;
  std::unique_ptr<Invariants> invariants_;
  ScriptedHost* host_;
  bool inBackground_ = false;
};

}  // namespace dev
