/*
 * Turns the rolls of one seeded Dice into script lines for a running game. play() emits the
 * start-up lines, then alternates stretches of weighted gestures and pauses with proveAlive(),
 * which recovers the game and starts a level. Gestures reach the runner through send(), which
 * counts events and falls silent once the game has quit, while waits and frame lengths go to the
 * runner directly and don't count.
 */
#include "tools/dev/monkey/Monkey.h"

#include <algorithm>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/monkey/Circumstances.h"

using namespace engine;

namespace dev {
namespace {

constexpr int kMostEventsBetweenRecoveries = 500;
/// For the stretches in which the monkey keeps its hands off the screen.
constexpr float kLongFrameSeconds = 0.125f;
constexpr int kDaySeconds = 86'400;

bool hasQuit() {
  return Director::getInstance()->hasQuit();
}

/// Buttons that end a level or a launch would otherwise leave no time for anything else.
float appealOf(const std::string& button) {
  if (button == "exit_btn") return 0.02f;
  return button == "quit_btn" ? 0.5f : 1;
}

}  // namespace

// Weights count against the total of their own column: tapButton has 40 of 90.15 in menus, but 14
// of 65.15 while the cannon can shoot.
const Monkey::Gesture Monkey::kGestures[] = {
    {&Monkey::tapButton, 40, 14},   {&Monkey::tapAnywhere, 8, 14},       {&Monkey::doubleTap, 8, 5},
    {&Monkey::tapTwoButtons, 8, 4}, {&Monkey::holdThroughGesture, 6, 6}, {&Monkey::drag, 3, 4},
    {&Monkey::pressKey, 8, 3},      {&Monkey::visitBackground, 2, 2},    {&Monkey::jumpClock, 1, 1},
    {&Monkey::causeMishap, 5, 3},   {&Monkey::letBotPlay, 0, 8},         {&Monkey::changeFrameRate, 1, 1},
    {&Monkey::draw, 0.15f, 0.15f},
};

Monkey::Monkey(std::uint64_t seed, Runner runner)
    : dice_(seed), runner_(std::move(runner)), frameSeconds_(Clock::kFrameSeconds) {}

void Monkey::play(int events) {
  for (const std::string& line : inventStart(dice_)) runner_(line);
  runner_("watch");
  while (events_ < events && !hasQuit()) {
    // The 1 makes each stretch ask for at least one event. A gesture may send several, and
    // proveAlive() adds its own, so the final count can exceed the number asked for.
    const int nextRecovery = std::min(events, events_ + 1 + dice_.below(kMostEventsBetweenRecoveries));
    while (events_ < nextRecovery && !hasQuit()) {
      makeGesture();
      pause();
    }
    proveAlive();
  }
}

void Monkey::makeGesture() {
  const auto weight = canShoot() ? &Gesture::weightInPlay : &Gesture::weight;
  (this->*dice_.weighted(kGestures, [weight](const Gesture& gesture) { return gesture.*weight; }).make)();
}

void Monkey::proveAlive() {
  runner_(format("frame %g", kLongFrameSeconds));
  send("recover");
  const int open = std::min(puzzle::LevelsFactory::getInstance()->GetGreatestLevel() + 1,
                            puzzle::LevelsFactory::kLastLevel);
  // With 30 levels open, two of the four entries are level 30, one is from 1 to 30 and one from 1
  // to 9.
  send(format("start %d",
              dice_.oneOf({open, open, 1 + dice_.below(open), 1 + dice_.below(std::min(open, 9))})));
  // Without this second recovery, the next stretch of gestures begins in the level just started.
  if (dice_.chance(0.5f)) send("recover");
  runner_(format("frame %g", frameSeconds_));
}

void Monkey::send(const std::string& line) {
  // A gesture can quit the game halfway, and its remaining lines are then dropped here.
  if (hasQuit()) return;
  ++events_;
  runner_(line);
}

void Monkey::touch(const char* command, Vec2 point, const std::string& comment) {
  send(format("%s %.4f %.4f", command, point.x, point.y) + (comment.empty() ? "" : "  # " + comment));
}

void Monkey::wait(float seconds) {
  runner_(format("wait %.2f", seconds));
}

/// Most faults hide in the middle of an animation, but most buttons only work once it is over.
void Monkey::pause() {
  if (dice_.chance(0.4f)) return;
  // The limit is drawn first and the wait then falls below it, so short waits are more common than
  // long ones.
  wait(dice_.between(0, dice_.oneOf({0.1f, 0.4f, 1.f, 2.f})));
}

Vec2 Monkey::anyPoint() {
  return {dice_.unit(), dice_.unit()};
}

/// A button that has had few taps is the likelier, and all buttons of one name share one chance.
Monkey::Target Monkey::chooseTarget() {
  const std::vector<Button> buttons = reachableButtons();
  if (buttons.empty()) return {anyPoint()};
  const std::string place = currentPlace() + "/";
  // For example, two buttons of one name that has had 3 taps weigh 1 / sqrt(4) / 2 = 0.25 each,
  // against 1 for an untapped button with a name of its own.
  const Button& button = dice_.weighted(buttons, [&](const Button& candidate) {
    const auto taps = taps_.find(place + candidate.name);
    const float wear = std::sqrt(1.f + (taps == taps_.end() ? 0 : taps->second));
    return appealOf(candidate.name) / wear / std::ranges::count(buttons, candidate.name, &Button::name);
  });
  ++taps_[place + button.name];
  return {{button.point.x / visibleSize().width, button.point.y / visibleSize().height}, place + button.name};
}

void Monkey::tapButton() {
  const Target target = chooseTarget();
  touch("tap", target.point, target.name);
}

void Monkey::tapAnywhere() {
  touch("tap", anyPoint());
}

void Monkey::doubleTap() {
  const Target target = chooseTarget();
  touch("tap", target.point, target.name);
  touch("tap", target.point);
}

/// The second tap goes to where a button was before the first.
void Monkey::tapTwoButtons() {
  // The list is complete before the loop starts, so both targets are chosen from the same screen.
  for (const Target& target : {chooseTarget(), chooseTarget()}) touch("tap", target.point, target.name);
}

void Monkey::holdThroughGesture() {
  const Target target = dice_.chance(0.6f) ? chooseTarget() : Target{anyPoint()};
  touch("down", target.point, target.name);
  pause();
  if (dice_.chance(0.5f)) pressKey();
  // This may pick any gesture, even this one again, so further touches can begin before the first
  // is lifted.
  if (dice_.chance(0.2f)) makeGesture();
  pause();
  touch("up", target.point);
}

void Monkey::drag() {
  Vec2 point = anyPoint();
  touch("down", point);
  // Assigning to point makes the finger lift where the last move ended.
  for (int moves = 1 + dice_.below(3); moves > 0; --moves) touch("move", point = anyPoint());
  if (dice_.chance(0.5f)) pause();
  touch("up", point);
}

void Monkey::pressKey() {
  send(dice_.chance(0.75f) ? "key back" : "key menu");
}

void Monkey::visitBackground() {
  send("background");
  if (dice_.chance(0.3f)) jumpClock();
  if (dice_.chance(0.3f)) dice_.chance(0.5f) ? tapAnywhere() : causeMishap();
  pause();
  send("foreground");
}

void Monkey::jumpClock() {
  send(format("clock %d",
              dice_.oneOf({30, 4 * 3600, kDaySeconds, kDaySeconds, 40 * kDaySeconds, -kDaySeconds})));
}

void Monkey::causeMishap() {
  send(inventMishap(dice_));
}

void Monkey::letBotPlay() {
  constexpr int kWholeGame = 200;
  const char* style = dice_.chance(0.65f) ? "win" : "lose";
  runner_(format("frame %g", kLongFrameSeconds));
  // However many shots it asks for, this counts as one event.
  send(format("shoot %s %d", style, dice_.oneOf({1 + dice_.below(25), kWholeGame})));
  runner_(format("frame %g", frameSeconds_));
}

void Monkey::changeFrameRate() {
  // The value is kept because proveAlive() and letBotPlay() switch to long frames and restore it
  // afterwards.
  frameSeconds_ = 1.f / dice_.oneOf({60, 30, 20, 10, 10});
  runner_(format("frame %g", frameSeconds_));
}

void Monkey::draw() {
  send("draw");
}

}  // namespace dev
