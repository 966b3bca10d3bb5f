/*
 * Prints a level definition as one line of JSON, after the level has been built. The definition is
 * fetched, cast to the one kind that can be listed, and its cells are turned into a text grid and
 * lists of positions. Scores are divided by the factor that the built level holds them in.
 */
#include "tools/dev/LevelListing.h"

#include "Classes/levels/LevelCase.h"
#include "Classes/levels/LevelRecord.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

using namespace engine;

namespace dev {
namespace {

constexpr size_t kColumns = 11;

int asGiven(int score) {
  return score / LevelInitializer::kScoreFactor;
}

Array gridOf(const RandomLevelInitializer& level) {
  // Each cell starts out as random and the coloured ones are written over it, so colour 3 at row
  // 0, column 2 puts a 3 into the third character of the first string. One character a cell suits
  // colours 0 to 9; at() throws for a cell outside the grid.
  std::vector rows(static_cast<size_t>(level.rows), std::string(kColumns, LevelRecord::kRandomCell));
  for (const auto& [color, cells] : level.colorCells) {
    for (puzzle::Cell cell : cells) rows.at(cell.row).at(cell.col) = static_cast<char>('0' + color);
  }
  return {rows.begin(), rows.end()};
}

Array dollsOf(const RandomLevelInitializer& level) {
  Array dolls;
  for (const auto& [value, cell] : level.dollCells) dolls.emplace_back(Array{cell.row, cell.col});
  return dolls;
}

Array iceOf(const RandomLevelInitializer& level) {
  Array ice;
  for (const auto& [thickness, cell] : level.iceCells) ice.emplace_back(Array{thickness, cell.row, cell.col});
  return ice;
}

}  // namespace

std::string describeLevel(int number) {
  const std::unique_ptr<LevelInitializer> definition = LevelCase::getInstance()->GetLevelByIndex(number, -1);
  const auto* level = dynamic_cast<const RandomLevelInitializer*>(definition.get());
  // Null both when there is no definition and when it is of another kind, since casting a null
  // pointer gives null.
  if (!level) return {};

  // A list, since a dictionary would sort the members.
  const std::pair<const char*, Value> members[] = {
      {"level", number},
      {"rows", level->rows},
      {"moves", level->moves},
      {"fall", asGiven(level->GetScorePerFall())},
      {"secondary", level->secondaryColorPercent},
      {"flag1", level->spareFlag1},
      {"flag2", level->spareFlag2},
      {"stars", Array{asGiven(level->GetStar1Score()), asGiven(level->GetStar2Score()),
                      asGiven(level->GetStar3Score())}},
      {"colours", Array(level->colors.begin(), level->colors.end())},
      {"dolls", dollsOf(*level)},
      {"ice", iceOf(*level)},
      {"grid", gridOf(*level)},
  };
  std::string line;
  for (const auto& [name, value] : members) {
    // The still empty line makes the first member open the brace, and the others start with a
    // comma.
    line += format("%c\"%s\":%s", line.empty() ? '{' : ',', name, printJson(value).c_str());
  }
  return line + '}';
}

}  // namespace dev
