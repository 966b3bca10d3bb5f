#pragma once

namespace engine {

/// The game as the platform sees it. There is one, and it lives until the process ends.
class Application {
 public:
  /// Null until the game has made its application.
  static Application* getInstance() { return instance_; }

  Application() { instance_ = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() { instance_ = nullptr; }

  /// Called once, when the window, the settings and the host are ready. False abandons the launch.
  virtual bool start() = 0;
  /// Called between frames, in turns.
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;

 private:
  static inline Application* instance_ = nullptr;
};

}  // namespace engine
