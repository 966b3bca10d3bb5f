/*
 * A bare level is set up here for the board tests: a screen whose bubbles come from strings of
 * digits, and a fixture that puts it into a scene and runs it in a session. The rows are stored on
 * the screen first, and the screen turns them into bubbles when it loads its board. Starting a
 * board also waits until the rules accept input. Sound effects are collected by file name for the
 * tests to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "tools/dev/Session.h"

namespace test {

/// The base level screen with the base rules, and a board given as rows of colour digits.
class BareScreen : public puzzle::LevelLayer {
 public:
  using LevelLayer::ColorBlindModeCliked;
  using LevelLayer::settlePhysics;

  // The old board has to go before a new one is built, and the rules are adopted before any bubble
  // is loaded. The rows stay as they are, so the same board comes back.
  void replay() {
    tearDownBoard();
    buildBoard();
    adoptRules(GetMode());
    loadBoard();
    scrollBoardIn();
  }

  std::vector<std::string> rows;

 private:
  void LoadBalls() override {
    // The row count is set before the first bubble is requested, and follows the rows given.
    puzzle::SharedMembers::getInstance()->levelRowCount = static_cast<int>(rows.size());
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int col = 0; col < std::ssize(rows[row]); ++col) {
        puzzle::Ball* ball = GetBubbleAtIndex(row, col, true);
        // A character becomes a colour by its distance from '0', so '6' gives colour 6. Rows may
        // differ in length.
        ball->SetColor(rows[row][col] - '0');
        ball->updateSprite();
      }
    }
  }
};

class BareBoard : public testing::Test {
 protected:
  /// Leaves the board one screen below its place.
  void layOut(std::vector<std::string> rows) {
    session.goToMap();
    screen = engine::makeInitialised<BareScreen>();
    screen->rows = std::move(rows);
    engine::Scene* scene = engine::Scene::createWith(screen);
    scene->setScene();
    engine::Director::getInstance()->replaceScene(scene);
    engine::Audio::getInstance()->setEffectObserver(
        [this](const std::string& file) { heard.push_back(file); });
  }

  void start(std::vector<std::string> rows) {
    layOut(std::move(rows));
    session.step();
    // A failed wait ends only this function, so the calling test would go on with a board that is
    // not ready.
    ASSERT_TRUE(session.waitUntil([this] { return !screen->GetRules()->GetIfTouched(); }));
  }

  // The observer holds a pointer to the fixture, so it is detached before the fixture is
  // destroyed.
  void TearDown() override { engine::Audio::getInstance()->setEffectObserver({}); }

  puzzle::Ball* at(int row, int col) const { return screen->GetBubbleAtIndex(row, col); }

  // The bubble comes from the falling pool and counts as lent there.
  puzzle::Ball* borrowFaller() const {
    puzzle::BallList fallers;
    screen->AllocBallsToFall(1, fallers);
    return fallers[0];
  }

  dev::Session session{{.saves = false, .draws = false}};
  BareScreen* screen = nullptr;
  std::vector<std::string> heard;
};

}  // namespace test
