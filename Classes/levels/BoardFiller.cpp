/*
 * Builds a starting board in layers: random colours, fixed cells, clouds, covers, slime and snow,
 * devices, and then the bubbles with special roles. `fill` runs the steps, and later ones read
 * what earlier ones left on the board, such as a bubble's colour, ice or armour. `fillAtRandom`
 * also counts the cells it fills, and the percentage steps work out their number of draws from
 * that count. The count is not reset, so a filler serves for one `fill`.
 */
#include "Classes/levels/BoardFiller.h"

#include <set>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedMembers.h"

using namespace puzzle;

namespace {

int columnCount() {
  return SharedMembers::getInstance()->columnCount;
}

// Entries in the level's `colors` count from the first normal colour, so entry 0 becomes
// `kFirstNormalColor`. The colours in `colorCells` are full values and are used without this
// shift.
int colorOfEntry(int entry) {
  return entry + kFirstNormalColor;
}

void paint(Ball* ball, int color) {
  ball->SetColor(color);
  ball->SetSecondaryColor(kEmpty);
}

void wipe(Ball* ball) {
  ball->SetIsSlime(false);
  ball->SetIsSnow(false);
}

void uncover(Ball* ball) {
  wipe(ball);
  ball->SetIceLevel(0);
  ball->SetIsCandy(false);
}

// Takes off slime and snow, so it has to run after `addSlimeAndSnow`. Unlike `uncover`, it leaves
// the ice.
void petrify(Ball* ball) {
  paint(ball, kStone);
  wipe(ball);
}

}  // namespace

template <class Visit>
void BoardFiller::forEach(const RandomLevelInitializer::CellList& cells, Visit visit) {
  for (Cell cell : cells) {
    if (Ball* ball = board.GetBubbleAtIndex(cell)) visit(ball);
  }
}

template <class Value, class Visit>
void BoardFiller::forEach(const std::vector<std::pair<Value, Cell>>& entries, Visit visit) {
  for (const auto& [value, cell] : entries) {
    if (Ball* ball = board.GetBubbleAtIndex(cell)) visit(ball, value);
  }
}

template <class Visit>
void BoardFiller::forRandomCells(int percent, Visit visit) {
  // Multiplying instead of dividing rounds the number of draws up: 50 filled cells at 5 percent
  // give a limit of 250, so attempts 0, 1 and 2 run. A draw that hits an empty cell still counts.
  for (int attempt = 0; attempt * 100 < filledCount * percent; ++attempt) {
    const int row = randomBelow(level.rows);
    const int col = randomBelow(columnCount());
    if (Ball* ball = board.GetBubbleAtIndex(row, col)) visit(ball);
  }
}

void BoardFiller::fill() {
  fillAtRandom();
  addRandomSecondaryColors();
  paintFixedCells();
  addClouds();
  addCovers();
  addSlimeAndSnow();
  addDevices();
  // Comes after the clouds, which clear candy, and before dolls and turrets, whose `uncover`
  // removes it. A cell listed as both candy and doll ends without candy.
  forEach(level.candyCells, [](Ball* ball) { ball->SetIsCandy(true); });
  addRopes();
  addDolls();
  addTurrets();
  forEach(level.wingedCells, [](Ball* ball) { ball->SetIsGravity(true); });
  addCounters();
  forEach(level.hintCells, [](Ball* ball) { ball->SetIsHint(true); });
  // Sprites are refreshed last, when the properties they may show are all set.
  for (Ball* ball : board.GetAllBubbles()) ball->updateSprite();
}

void BoardFiller::fillAtRandom() {
  // Without colours there is nothing to pick from. `filledCount` then stays 0, so the percentage
  // steps draw no cells.
  if (level.colors.empty()) return;
  std::set<Cell> keptEmpty;
  // Cells listed under `kEmpty` are holes: they are left out here, and `paintFixedCells` skips
  // that key.
  if (auto listed = level.colorCells.find(kEmpty); listed != level.colorCells.end()) {
    keptEmpty.insert(listed->second.begin(), listed->second.end());
  }
  for (int row = 0; row < level.rows; ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      if (keptEmpty.contains({row, col})) continue;
      paint(board.GetBubbleAtIndex(row, col, true), colorOfEntry(chooseColorEntry({row, col})));
      ++filledCount;
    }
  }
}

int BoardFiller::chooseColorEntry(Cell cell) {
  const auto row = level.colorGroups.find(cell.row);
  if (row == level.colorGroups.end() || !row->second.contains(cell.col)) return pickRandom(level.colors);
  // The first cell reached in a group draws the colour, and the rest repeat it, in other rows too.
  // If that cell draws entry 2, the whole group gets entry 2.
  const auto [groupColor, isNew] = level.groupColors.try_emplace(row->second.at(cell.col));
  if (isNew) groupColor->second = pickRandom(level.colors);
  return groupColor->second;
}

void BoardFiller::addRandomSecondaryColors() {
  // With two different entries the draw below always ends.
  if (std::set(level.colors.begin(), level.colors.end()).size() < 2) return;
  forRandomCells(level.secondaryColorPercent, [this](Ball* ball) {
    if (ball->GetSecondaryColor() != kEmpty) return;
    int color = ball->GetColor();
    while (color == ball->GetColor()) color = colorOfEntry(pickRandom(level.colors));
    ball->SetSecondaryColor(color);
  });
}

void BoardFiller::paintFixedCells() {
  for (const auto& [color, cells] : level.colorCells) {
    if (color != kEmpty) forEach(cells, [color](Ball* ball) { paint(ball, color); });
  }
  // Must follow the painting above, because `paint` clears the secondary colour.
  forEach(level.secondaryColorCells, [](Ball* ball, int color) { ball->SetSecondaryColor(color); });
}

void BoardFiller::addClouds() {
  for (Cell cell : level.transparentCells) {
    Ball* cloud = board.GetBubbleAtIndex(cell, true);
    cloud->SetIsCloud(true);
    wipe(cloud);
    cloud->SetIsCandy(false);
    cloud->SetSecondaryColor(kEmpty);
  }
}

void BoardFiller::addCovers() {
  forEach(level.avatarCells, [](Ball* ball, const std::string& frame) {
    if (ball->GetColor() == kAvatar) ball->SetAvatarFrameName(frame);
  });
  forEach(level.iceCells, [](Ball* ball, int ice) {
    // Tests the painted colour, so the covers have to come after `paintFixedCells`.
    if (isPoppableColor(ball->GetColor())) ball->SetIceLevel(ice);
  });
  forEach(level.shieldCells, [](Ball* ball, int shield) { ball->SetShield(shield); });
  forEach(level.seedCells, [](Ball* ball, int type) {
    if (isNormalColor(ball->GetColor())) ball->SetSpreadingType(type);
  });
  forEach(level.armorCells, [this](Ball* ball, int armor) {
    if (isNormalColor(ball->GetColor())) board.GetArmorBubbleManager()->addArmorBubble(ball, armor);
  });
}

void BoardFiller::addSlimeAndSnow() {
  forRandomCells(level.slimePercent, [](Ball* ball) {
    // Reads the ice set by `addCovers`. Random slime passes over thick ice, but the listed slime
    // cells below have no such test.
    if (ball->GetIceLevel() != Ball::kThickIce && isNormalColor(ball->GetColor())) ball->SetIsSlime(true);
  });
  forEach(level.slimeCells, [](Ball* ball) { ball->SetIsSlime(true); });
  forRandomCells(level.snowPercent, [](Ball* ball) {
    if (isNormalColor(ball->GetColor())) ball->SetIsSnow(true);
  });
  forEach(level.spreadingIceCells, [](Ball* ball) { ball->SetIsSnow(true); });
}

// The three bubbles that go off when something happens beside them are stones, so that no match takes them.
void BoardFiller::addDevices() {
  forEach(level.randomizerCells, [](Ball* ball) {
    ball->SetIsColorRandomizer(true);
    petrify(ball);
  });
  forEach(level.bombCells, [](Ball* ball) {
    ball->SetIsMiniBomb(true);
    petrify(ball);
  });
  forEach(level.coloringBombCells, [](Ball* ball) {
    ball->SetIsColoringBomb(true);
    petrify(ball);
  });
}

void BoardFiller::addRopes() {
  for (const auto& rope : level.ropes) {
    Ball* a = board.GetBubbleAtIndex(rope.row1, rope.col1);
    Ball* b = board.GetBubbleAtIndex(rope.row2, rope.col2);
    // A rope needs a bubble at both ends; with one missing, it is dropped.
    if (a && b) board.GetRopeManager()->addRope(a, b);
  }
}

void BoardFiller::addDolls() {
  DollsBubbleManager* dolls = board.GetDollsBubbleManager();
  dolls->clear();
  forEach(level.dollCells, [dolls](Ball* ball, int /*value*/) {
    uncover(ball);
    dolls->addDollbuble(ball);
  });
}

void BoardFiller::addTurrets() {
  forEach(level.turretCells, [](Ball* ball, int radius) {
    ball->SetSecondaryColor(kEmpty);
    uncover(ball);
    ball->SetTurretRadius(radius);
  });
}

void BoardFiller::addCounters() {
  forEach(level.turnBaseCells, [this](Ball* ball, int turns) {
    // The shot that breaks the last of the armour already counts.
    const bool armored = board.GetArmorBubbleManager()->GetArmor(ball) > 0;
    // Needs the armour from `addCovers`. A listed count of 5 stays 5 on a bare bubble and becomes
    // 6 on an armoured one.
    board.GetTurnBubbleManager()->addTurnBubble(ball, armored ? turns + 1 : turns);
  });
}
