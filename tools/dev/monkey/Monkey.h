#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "tools/dev/monkey/Dice.h"

namespace dev {

/// Makes up input for a running game. It looks at the game, but acts on it only through lines of a `drive`
/// script, so that those lines repeat whatever it brings about.
class Monkey {
 public:
  using Runner = std::function<void(const std::string& line)>;

  Monkey(std::uint64_t seed, Runner runner);

  /// Starts on a game that was just launched. Stops after that many events, or when the game quits.
  void play(int events);

  /// An event is a line of the script that does more than let time pass.
  int getEventCount() const { return events_; }
  /// How often it has aimed at each button, by "screen-or-popup/button".
  const std::map<std::string, int>& getTaps() const { return taps_; }

 private:
  struct Gesture {
    void (Monkey::*make)();
    float weight;
    /// Its weight while the cannon can shoot.
    float weightInPlay;
  };
  static const Gesture kGestures[];

  void send(const std::string& line);
  void touch(const char* command, engine::Vec2 point, const std::string& comment = {});
  void wait(float seconds);
  void pause();
  void proveAlive();

  engine::Vec2 anyPoint();
  /// Points are in fractions of the window.
  struct Target {
    engine::Vec2 point;
    std::string name;
  };
  Target chooseTarget();

  void tapButton();
  void tapAnywhere();
  void doubleTap();
  void tapTwoButtons();
  void holdThroughGesture();
  void drag();
  void pressKey();
  void visitBackground();
  void jumpClock();
  void causeMishap();
  void letBotPlay();
  void changeFrameRate();
  void draw();
  void makeGesture();

  Dice dice_;
  Runner runner_;
  std::map<std::string, int> taps_;
  int events_ = 0;
  float frameSeconds_ = 0;
};

}  // namespace dev
