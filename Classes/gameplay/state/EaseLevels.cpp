/*
 * Keeps a loss count, an eased mark and a last-played time for each level, and uses them to decide
 * whether a freshly filled board gets some bubbles recoloured. Results reach it through OnWinLevel
 * and OnLoseLevel, and MakeEasier first updates the mark and then reads it. Recolouring makes
 * neighbours match, which leaves the number of bubbles as it was.
 */
#include "Classes/gameplay/state/EaseLevels.h"

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/services/bridges/Analytics.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

namespace puzzle {
namespace {

constexpr int kLossesToTolerate = 5;
constexpr double kPauseSeconds = 2 * 60 * 60;
/// One bubble in this many spreads its colour, to two neighbours in three.
constexpr int kSpreadOdds = 30;

engine::Settings& store() {
  return *engine::Settings::getInstance();
}

std::int64_t now() {
  return engine::Clock::nowSeconds();
}

std::string easedKey(int level) {
  return engine::format("ease_lvl_%d", level);
}
std::string lossesKey(int level) {
  return engine::format("lose_count_lvl_%d", level);
}
std::string lastPlayedKey(int level) {
  return engine::format("last_played_lvl_%d", level);
}

void spreadColor(BoardProtocol* board, const Ball* source) {
  // Empty cells, bubbles without a normal colour and those that already match are left alone, so
  // special bubbles keep their kind.
  for (const Cell cell : BaseBubblesMode::GetCloseBubblesIndices(source->GetRow(), source->GetColumn(), 1)) {
    Ball* neighbour = board->GetBubbleAtIndex(cell);
    if (!neighbour || !isNormalColor(neighbour->GetColor()) || neighbour->GetColor() == source->GetColor())
      continue;
    // The draw is 0, 1 or 2, and only 2 spares the neighbour.
    if (randomBelow(3) == 2) continue;
    neighbour->SetColor(source->GetColor());
    neighbour->updateSprite();
  }
}

}  // namespace

EaseLevels* EaseLevels::getInstance() {
  static EaseLevels instance;
  return &instance;
}

int EaseLevels::GetLoseCount(int level) const {
  return store().getInt(lossesKey(level));
}

// A level without the mark gives 0. With it, the parity of the losses decides: 6 losses give (6 +
// 1) % 2 = 1, and 7 give 0.
int EaseLevels::GetLevelEaseScale(int level) const {
  return store().getInt(easedKey(level)) == 1 ? (GetLoseCount(level) + 1) % 2 : 0;
}

void EaseLevels::StoreLevelData(int level, int ease, int loses, std::int64_t time) {
  store().setDouble(lastPlayedKey(level), static_cast<double>(time));
  store().setInt(easedKey(level), ease);
  store().setInt(lossesKey(level), loses);
}

void EaseLevels::UpdateEasierLevel(int level) {
  const auto time = static_cast<double>(now());
  // A level with no stored time falls back to the present, so the difference is 0 and it does not
  // count as rested.
  const bool rested = time - store().getDouble(lastPlayedKey(level), time) >= kPauseSeconds;
  const int losses = GetLoseCount(level);
  if (rested && losses > kLossesToTolerate && GetLevelEaseScale(level) <= 0)
    StoreLevelData(level, 1, losses, now());
}

void EaseLevels::OnWinLevel(int level) {
  StoreLevelData(level, 0, 0, now());
}

void EaseLevels::OnLoseLevel(int level, EOnGameEndReason /*reason*/) {
  const int losses = GetLoseCount(level) + 1;
  StoreLevelData(level, GetLevelEaseScale(level), losses, now());
  Analytics::getInstance()->trackEvent("levels", engine::format("play_%d", level), "lose", losses);
}

void EaseLevels::MakeEasier(BoardProtocol* board, int level) {
  UpdateEasierLevel(level);
  if (GetLevelEaseScale(level) == 0) return;
  for (const auto& [row, cells] : board->GetBubbles()) {
    bool rowIsEmpty = true;
    for (const auto& [col, ball] : cells) {
      rowIsEmpty = rowIsEmpty && ball->IsEmpty();
      // A bubble recoloured here may be visited later in the scan and can then pass the new colour
      // on.
      if (isNormalColor(ball->GetColor()) && randomBelow(kSpreadOdds) == 0) spreadColor(board, ball.get());
    }
    // The scan ends at the first row with nothing in it, and rows after that are not touched.
    if (rowIsEmpty) return;
  }
}

}  // namespace puzzle
