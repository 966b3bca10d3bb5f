/*
 * Plays a game from launch to victory and times every frame on the way. The session hands the
 * logic of each frame to runFrame, which times it together with the drawing and adds the result to
 * frames_; record empties frames_, plays one stage and returns what was gathered. The session
 * exists only after launch, and the later stages expect the screen on which the one before them
 * ended.
 */
#include "tools/dev/bench/TimedGame.h"

#include <cmath>
#include <cstdlib>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/render/GlView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TransitionScene.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Script.h"
#include "tools/dev/bot/Bot.h"

using namespace engine;

namespace dev {
namespace {

constexpr int kSwipes = 12;
constexpr int kFramesOfSwipe = 15;
constexpr float kGlideSeconds = 0.4f;
constexpr int kAimingFrames = 400;
constexpr int kFramesOfSweep = 200;
/// The bot is never let fall below this, so that the game always ends in a win with a bonus to play.
constexpr int kSpareMoves = 10;

}  // namespace

// Uses a session of its own that does not draw and leaves its progress in the directory, where a
// later launch with the same path finds it.
void TimedGame::saveProgress(const std::string& dataDirectory) {
  Session session({.dataDirectory = dataDirectory, .draws = false});
  runScript(session, format("progress %d", puzzle::LevelsFactory::kLastLevel));
}

TimedGame::~TimedGame() {
  Audio::getInstance()->closeDevice();
}

double TimedGame::launch(const std::string& dataDirectory) {
  // Selects SDL's driver without sound hardware, and so has to come before the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return millisecondsOf([&] {
    session_.emplace(SessionOptions{.dataDirectory = dataDirectory});
    // Set before the first screen is sought, so the frames of the launch are drawn and finished
    // like all later ones.
    session_->setFrameRunner([this](const auto& logic) { runFrame(logic); });
    Audio::getInstance()->openDevice();
    session_->goToPlayButton();
  });
}

Frames TimedGame::scrollMap() {
  session_->goToMap();
  // Done outside the recording, so that the popups do not count as frames of the map.
  closePopups();
  return record([this] {
    for (int swipe = 0; swipe < kSwipes; ++swipe) {
      const auto finger = [](int frame) {
        // Moves from 0.3 of the height at frame 0 to 0.7 at frame 15, always in the middle of the
        // width.
        return visibleSize().at(0.5f, 0.3f + 0.4f * frame / kFramesOfSwipe);
      };
      session_->touchDown(finger(0));
      for (int frame = 1; frame < kFramesOfSwipe; ++frame) session_->touchMove(finger(frame));
      session_->touchUp(finger(kFramesOfSwipe));
      // Recorded as well, so the frames after the finger has lifted are part of the figures.
      session_->wait(kGlideSeconds);
    }
  });
}

double TimedGame::startLevel(int level) {
  // The wait and the opening of the popup stay out of the recording, which runs from the tap until
  // a TransitionScene is the running scene.
  session_->wait(2);
  session_->openLevelPopup(level);
  const Frames frames = record([this] {
    session_->tapGo();
    session_->require(
        [] { return dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()) != nullptr; },
        "the level");
  });
  // The first frame is that of the finger going down.
  return sum(frames.wholeMs) - frames.wholeMs.front();
}

Frames TimedGame::raiseBoard() {
  return record([this] { session_->waitForFirstShot(); });
}

Frames TimedGame::aim() {
  const auto finger = [](int frame) {
    // Swings around the middle once in 200 frames: x is 0.95 of the width at frame 50, 0.05 at
    // frame 150 and back at 0.5 at frame 200. The 400 frames make two full swings.
    return visibleSize().at(0.5f + 0.45f * std::sin(toRadians(360.0f * frame / kFramesOfSweep)), 0.45f);
  };
  // The finger goes down before the recording and up after it, so that only frames of aiming are
  // counted.
  session_->touchDown(finger(0));
  const Frames frames = record([&] {
    for (int frame = 1; frame <= kAimingFrames; ++frame) session_->touchMove(finger(frame));
  });
  session_->touchUp(finger(0));
  return frames;
}

Frames TimedGame::win() {
  return record([this] {
    auto* screen = Director::getInstance()->getRunningLayer<puzzle::ArcadeLevelLayer>();
    Bot bot(*session_);
    bot.waitForCannon();
    screen->BombLantern();
    bot.throwBomb();
    // Goes on until the cannon is no longer offered. Topping up the moves before a shot keeps the
    // level from being lost for want of them.
    while (bot.waitForCannon()) {
      puzzle::ArcadeBubblesMode* rules = screen->GetArcadeMode();
      if (rules->GetCurrentMoves() < kSpareMoves) rules->SetCurrentMoves(kSpareMoves);
      bot.takeBestShot();
    }
    // Figures from a lost level would not be comparable, so the exception discards them; in a
    // bench it reaches the parent process as the error of the answer.
    if (!screen->IsLevelWon()) throw std::runtime_error("the level was not won");
  });
}

// Has to call the logic exactly once, as the game does not advance without it. The call to finish
// is inside the timed part and counts as drawing.
void TimedGame::runFrame(const std::function<void()>& logic) {
  const double logicMs = millisecondsOf(logic);
  const double drawingMs = millisecondsOf([this] {
    session_->draw();
    GlView::getCurrent()->finish();
  });
  frames_.logicMs.push_back(logicMs);
  frames_.wholeMs.push_back(logicMs + drawingMs);
  // Keeps the highest count of a single frame, not a total.
  frames_.mostDrawCalls = std::max(frames_.mostDrawCalls, Renderer::getInstance()->getStats().drawCalls);
}

// Recordings must not be nested, because the inner one would throw away the frames of the outer.
Frames TimedGame::record(const std::function<void()>& play) {
  frames_ = {};
  play();
  return frames_;
}

void TimedGame::closePopups() {
  // Waits before each look, since a popup may take a while to appear or to close, and stops only
  // when none is open after a full wait.
  for (session_->wait(2); !openPopups().empty(); session_->wait(2)) session_->pressKey(Key::Back);
}

}  // namespace dev
