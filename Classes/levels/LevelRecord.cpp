/*
 * Turns one level record into the definition that a random level is built from. The numbers go
 * first, then the colours, dolls, fixed cells and ice through the level's setters. The cell
 * setters append, so filling the same level twice would double its lists.
 */
#include "Classes/levels/LevelRecord.h"

#include "Classes/levels/RandomLevelInitializer.h"

namespace {

constexpr int kDollValue = 2;

void fillNumbers(const LevelRecord& record, RandomLevelInitializer& level) {
  level.rows = static_cast<int>(record.grid.size());
  level.limitType = ELimitType::kMoves;
  level.moves = record.moves;
  level.goal = EGoal::kSaveDolls;
  level.secondaryColorPercent = record.secondary;
  level.spareFlag1 = record.flags[0];
  level.spareFlag2 = record.flags[1];
  level.SetScorePerPop(1);
  level.SetScorePerFall(record.fall);
  level.SetStar1Score(record.stars[0]);
  level.SetStar2Score(record.stars[1]);
  level.SetStar3Score(record.stars[2]);
}

// Each string is a board row and each character a column. With "3.1" as the first string, row 0
// gets colour 3 in column 0 and colour 1 in column 2, while column 1 stays random.
void fillGrid(const LevelRecord& record, RandomLevelInitializer& level) {
  int row = 0;
  for (const char* cells : record.grid) {
    for (int col = 0; cells[col] != '\0'; ++col) {
      if (cells[col] != LevelRecord::kRandomCell) level.setColorAt(cells[col] - '0', col, row);
    }
    ++row;
  }
}

}  // namespace

void LevelRecord::fill(RandomLevelInitializer& level) const {
  fillNumbers(*this, level);
  // These entries lie one below the bubble colour, while a grid digit is the colour itself: entry
  // 2 and digit 3 mean the same colour.
  for (int color : colors) level.addColor(color);
  for (BoostTypes kind : {BoostTypes::Sniper, BoostTypes::Fireball, BoostTypes::Bomb}) level.addBoost(kind);
  for (puzzle::Cell doll : dolls) level.setShielLevelAt(kDollValue, doll.col, doll.row);
  fillGrid(*this, level);
  for (const Ice& cell : ice) level.setIceLevelAt(cell.level, cell.col, cell.row);
}
