/*
 * Builds a level's board from its definition, and makes that definition easier on request.
 * SetLevel runs the base set-up and then has BoardFiller fill the board. SetEditForEase changes
 * only the definition, so it has to run before SetLevel for that board to show it.
 */
#include "Classes/levels/RandomLevelInitializer.h"

#include <algorithm>

#include "Classes/gameplay/board/BallColor.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/BoardFiller.h"

using namespace puzzle;

namespace {

// A level that has more two-coloured bubbles than this, and fewer fixed cells, is left its figures.
constexpr int kManySecondaryPercent = 70;
constexpr double kFewFixedCellsShare = 0.3;

constexpr int kLeastEasedPercent = 10;

template <class List>
List withoutRandom(List list, int count) {
  for (; count > 0 && !list.empty(); --count) takeRandom(list);
  return list;
}

template <class List>
void thinOut(List& list, float fraction) {
  // The product is cut down to a whole number, so a short list can stay whole: a fraction of 0.25
  // removes 2 of 10 cells, but none of 3.
  const int count = static_cast<int>(static_cast<float>(list.size()) * fraction);
  list = RandomLevelInitializer::RemoveFromVector(std::move(list), count);
}

// Values below 10 or above 100 are left alone. With an ease of 25, 40 becomes 15, 15 becomes 0 and
// 5 stays 5.
void easePercent(int& percent, int ease) {
  if (percent >= kLeastEasedPercent && percent <= 100) percent = std::max(percent - ease, 0);
}

}  // namespace

void RandomLevelInitializer::SetLevel(BoardProtocol* board) {
  LevelInitializer::SetLevel(board);
  BoardFiller(*this, *board).fill();
}

void RandomLevelInitializer::SetEditForEase(int ease) {
  const float fraction = static_cast<float>(ease) / 100;
  // Asked before any cell is removed, because the answer depends on how many are fixed.
  if (takesMoreSecondaryColors()) {
    secondaryColorPercent = std::min(secondaryColorPercent + ease, 100);
    for (int color : {kRed, kGreen, kYellow, kDarkBlue, kPink, kLightBlue})
      RemoveFromDictionary(color, fraction);
  }
  easePercent(slimePercent, ease);
  easePercent(snowPercent, ease);
  RemoveFromDictionary(kDark, fraction);
  RemoveFromDictionary(kStone, fraction);
  for (PairList* cells : {&turnBaseCells, &iceCells, &seedCells}) thinOut(*cells, fraction);
  RemoveFromDictionary(kBlackHole, fraction);
}

// True up to and including 70 per cent. Above that, the fixed cells must exceed 30 per cent of the
// board: with 10 rows of 10 columns, it takes 31 of them.
bool RandomLevelInitializer::takesMoreSecondaryColors() const {
  const SharedMembers* shared = SharedMembers::getInstance();
  size_t fixedCount = 0;
  for (const auto& [color, cells] : colorCells) fixedCount += cells.size();
  return secondaryColorPercent <= kManySecondaryPercent ||
         static_cast<double>(fixedCount) > kFewFixedCellsShare * shared->levelRowCount * shared->columnCount;
}

void RandomLevelInitializer::RemoveFromDictionary(int color, float fraction) {
  // Uses find because indexing the map would add an empty list for a colour that the level lacks.
  if (auto listed = colorCells.find(color); listed != colorCells.end()) thinOut(listed->second, fraction);
}

RandomLevelInitializer::CellList RandomLevelInitializer::RemoveFromVector(CellList list, int count) {
  return withoutRandom(std::move(list), count);
}

RandomLevelInitializer::PairList RandomLevelInitializer::RemoveFromVector(PairList list, int count) {
  return withoutRandom(std::move(list), count);
}
