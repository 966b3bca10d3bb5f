/*
 * Turns boards written as text into real levels, plays them through touches, and reads the result
 * back as the same kind of text. A test calls play first, which builds a new ObservedScreen, and
 * then takes turns with shoot, or with load, fire and finishTurn one by one. The screen records
 * what the rules report, while the fixture collects sounds and fails the test on any error in the
 * log.
 */
#include "tests/support/PlayedBoard.h"

#include <algorithm>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/bot/BoardCheck.h"
#include "tools/dev/bot/Bot.h"
#include "tools/dev/bot/ShotPlanner.h"

using namespace engine;
using namespace puzzle;

namespace test {
namespace {

constexpr size_t kColumns = 11;
// The position is the colour number, so 'A' is 10, 'G' 11, 'H' 12 and 'C' 13. Both directions use
// this one table, which keeps pictures and boards in step.
constexpr std::string_view kSymbols = ".123456789AGHC";  // By colour number.
constexpr int kStock = 3;

std::unique_ptr<RandomLevelInitializer> defineLevel(const Picture& board) {
  auto level = std::make_unique<RandomLevelInitializer>();
  level->rows = static_cast<int>(board.size());
  level->addColor(0);
  for (int row = 0; row < level->rows; ++row) {
    for (size_t col = 0; col < kColumns; ++col) {
      // Cells beyond the end of a short row become empty. Each character has to occur in kSymbols,
      // since find has no colour number for others.
      const auto color = col < board[row].size() ? static_cast<int>(kSymbols.find(board[row][col])) : kEmpty;
      level->setColorAt(color, static_cast<int>(col), row);
      if (color == kCloud) level->setTransparentAt(static_cast<int>(col), row);
    }
  }
  return level;
}

}  // namespace

void ObservedScreen::OnGameEnd(bool won, EOnGameEndReason reason) {
  endings.push_back(reason);
  ArcadeLevelLayer::OnGameEnd(won, reason);
}

void ObservedScreen::DrawCombo(int count) {
  combos.push_back(count);
  ArcadeLevelLayer::DrawCombo(count);
}

// Puts the third ball one ball width to the left of the next one, under the same parent. Once it
// is set, GetSuperSwapIsActive returns true. The next ball must already exist, as its sprite
// supplies the parent.
void ObservedScreen::addAfterNextBall(int color) {
  afterNextBall = makeRef<Ball>(nullptr, nextBallHome - Vec2(ballWidth(), 0), ballWidth() / 2, color);
  nextBall->GetSprite()->getParent()->addChild(afterNextBall->GetSprite());
}

// Ignores the boosts passed in and hands the rules pointers into the screen's own stock. A
// std::map never moves its elements, so the earlier pointers stay valid while later kinds are
// added.
std::unique_ptr<ArcadeBubblesMode> ObservedScreen::createRules(ArcadeBubblesMode::BoostMap) {
  using enum BoostTypes;
  ArcadeBubblesMode::BoostMap boosts;
  for (BoostTypes kind : {Bomb, Fireball, Sniper, Multicolor, Armageddon, SuperBomb, DeathRow}) {
    boosts[kind] = &stock.try_emplace(kind, kind).first->second;
    boosts[kind]->SetCount(kStock);
  }
  return ArcadeLevelLayer::createRules(boosts);
}

PlayedBoard::PlayedBoard(bool draws) : session({.saves = false, .draws = draws}) {
  session.goToMap();
  // Set only after the map is reached, so sounds on the way there are not recorded. The destructor
  // has to remove this observer, because it writes into the fixture.
  Audio::getInstance()->setEffectObserver([this](const std::string& file) { heard.push_back(file); });
  setLogSink([](LogLevel severity, std::string_view line) { EXPECT_NE(severity, LogLevel::Error) << line; });
}

PlayedBoard::~PlayedBoard() {
  Audio::getInstance()->setEffectObserver({});
  setLogSink({});
}

void PlayedBoard::play(const Picture& board, const Edit& edit) {
  // The source stays installed after play returns, so it holds copies of the board and the edit.
  // The edit runs last and can therefore override the limit and the moves.
  LevelsFactory::getInstance()->SetLevelSource([board, edit](int) {
    std::unique_ptr<RandomLevelInitializer> level = defineLevel(board);
    level->limitType = ELimitType::kMoves;
    level->moves = kMoves;
    if (edit) edit(*level);
    return level;
  });
  LevelsFactory::getInstance()->SetCurrentLevel(1);
  screen = makeInitialised<ObservedScreen>(SExtraArcadePowerups{}, nullptr);
  Scene* scene = Scene::createWith(screen);
  scene->setScene();
  Director::getInstance()->replaceScene(scene);
  session.step();
  // The opening must be over before the sounds are cleared, or some of its sounds would count
  // towards the first turn.
  finishTurn();
  heard.clear();
}

void PlayedBoard::load(int color) {
  screen->GetMyBall()->SetColor(color);
  screen->GetMyBall()->updateSprite();
}

void PlayedBoard::fire(float angle) {
  dev::Bot(session).shoot(angle);
}

void PlayedBoard::fireAt(Cell landing) {
  const dev::ShotPlanner planner(*screen);
  // A failed ASSERT leaves only this function, so shoot would still go on to finishTurn.
  ASSERT_TRUE(planner.getLandings().contains(landing))
      << "no shot lands in " << landing.row << ':' << landing.col;
  fire(planner.getLandings().at(landing));
}

void PlayedBoard::finishTurn() {
  dev::Bot(session).waitForCannon();
  EXPECT_EQ(dev::findBoardFlaw(*screen), "");
}

void PlayedBoard::shoot(int color, Cell landing) {
  load(color);
  fireAt(landing);
  finishTurn();
}

void PlayedBoard::arm(bool (ArcadeBubblesMode::*setter)(bool)) {
  // The setter has to accept the boost by returning true; otherwise there is nothing to wait for.
  ASSERT_TRUE((rules().*setter)(false));
  finishTurn();
}

Picture PlayedBoard::picture() const {
  Picture rows;
  for (const Ball* ball : screen->GetAllBubbles()) {
    if (ball->IsEmpty()) continue;
    // Relies on the balls coming row by row and from left to right, because both resizes would cut
    // off anything further on. Balls of colour 2 in column 1 and colour 3 in column 3 give ".2.3".
    // A skipped row becomes an empty string, which defineLevel reads back as an empty row.
    rows.resize(ball->GetRow() + 1);
    rows.back().resize(ball->GetColumn(), kSymbols[kEmpty]);
    rows.back() += kSymbols.at(ball->GetColor());
  }
  return rows;
}

int PlayedBoard::timesHeard(const std::string& sound) const {
  return static_cast<int>(std::ranges::count(heard, "sounds_ogg/" + sound + ".ogg"));
}

}  // namespace test
