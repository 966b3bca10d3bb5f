/*
 * Checks the level catalogue and the easing of random levels. The first tests look things up by
 * level number; the others fill a RandomLevelInitializer by hand, call SetEditForEase() and
 * compare what is left. The board's size comes from the shared members, which are set before the
 * figures are weighed against it.
 */
#include <gmock/gmock.h>

#include "Classes/gameplay/board/BallColor.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "tools/dev/LevelListing.h"

using namespace puzzle;
using testing::ElementsAre;

namespace {

TEST(Catalogue, BuildsANewDefinitionForEachNumberItHas) {
  const LevelCase& catalogue = *LevelCase::getInstance();
  for (int number : {0, -3, 1001}) EXPECT_FALSE(catalogue.GetLevelByIndex(number, -1));

  // Spoils one definition and drops it. The next request must still give 30 moves, which a shared
  // object would not.
  catalogue.GetLevelByIndex(1, -1)->moves = 0;
  const auto level = catalogue.GetLevelByIndex(1, 5);
  EXPECT_EQ(level->moves, 30);
  EXPECT_EQ(level->limitType, ELimitType::kMoves);
  EXPECT_EQ(level->goal, EGoal::kSaveDolls);
  // Ten times the 300 that the listing below shows for the first star.
  EXPECT_EQ(level->GetStar1Score(), 3000);
  EXPECT_EQ(level->GetScorePerPop(), 10);
  EXPECT_EQ(level->GetScorePerFall(), 30);
  EXPECT_THAT(dev::describeLevel(1),
              testing::StartsWith(
                  R"({"level":1,"rows":12,"moves":30,"fall":3,"secondary":0,"flag1":false,"flag2":false,)"
                  R"("stars":[300,400,500],"colours":[0,4,1,3],"dolls":[[8,6],[9,4],[10,5]],"ice":[],)"
                  R"("grid":["00224052200",)"));
}

TEST(Catalogue, PreLevelBoostsComeWithLevelsElevenAndSeventeen) {
  using enum BoostTypes;
  EXPECT_THAT(LevelInitializer::GetActivePreBoosts(10), ElementsAre());
  EXPECT_THAT(LevelInitializer::GetActivePreBoosts(11), ElementsAre(Magic));
  EXPECT_THAT(LevelInitializer::GetActivePreBoosts(16), ElementsAre(Magic));
  EXPECT_THAT(LevelInitializer::GetActivePreBoosts(17), ElementsAre(Magic, PreLevelMulticolor));
}

TEST(EasingEdit, ThinsOutFiguresOnlyWhereTwoColouredBubblesAreFewOrFiguresMany) {
  // 12 rows of 11 are 132 cells, and 30 % of them is 39.6: 20 red, 10 dark and 10 empty cells make
  // 40 and pass it, while 19 red ones make 39 and do not.
  SharedMembers::getInstance()->levelRowCount = 12;
  SharedMembers::getInstance()->columnCount = 11;
  struct Case {
    int secondary, redCells, ease;
    int secondaryAfter, redAfter, darkAfter;
  };
  // With 10 dark and 10 empty cells, the 20th red one takes the figures past 30 % of the board.
  const Case cases[] = {
      {50, 10, 10, 60, 9, 9},   {100, 20, 10, 100, 18, 9}, {100, 19, 10, 100, 19, 9},
      {95, 20, 15, 100, 17, 9}, {0, 3, 15, 15, 3, 9},      {70, 10, 150, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    RandomLevelInitializer level;
    level.secondaryColorPercent = c.secondary;
    level.colorCells = {{kRed, std::vector<Cell>(c.redCells)},
                        {kDark, std::vector<Cell>(10)},
                        {kEmpty, std::vector<Cell>(10)}};
    // Easing 95 by 15 stops at 100, and 15 % of 20 red cells takes 3 away. Of 10 dark cells 15 %
    // is 1.5, so one goes, and 150 takes no more than there are.
    level.SetEditForEase(c.ease);
    EXPECT_EQ(level.secondaryColorPercent, c.secondaryAfter);
    EXPECT_EQ(std::ssize(level.colorCells[kRed]), c.redAfter);
    EXPECT_EQ(std::ssize(level.colorCells[kDark]), c.darkAfter);
    EXPECT_EQ(level.colorCells[kEmpty].size(), 10u);
  }
}

TEST(EasingEdit, ThinsOutObstaclesButNoDolls) {
  RandomLevelInitializer level;
  level.slimePercent = 8;
  level.snowPercent = 20;
  level.iceCells = level.seedCells = level.turnBaseCells = level.dollCells =
      RandomLevelInitializer::PairList(8);
  level.SetEditForEase(25);
  EXPECT_EQ(level.slimePercent, 8);
  EXPECT_EQ(level.snowPercent, 0);
  // A quarter of 8 is 2, so 6 stay, while the dolls keep all 8.
  for (const auto& list : {level.iceCells, level.seedCells, level.turnBaseCells}) EXPECT_EQ(list.size(), 6u);
  EXPECT_EQ(level.GetDollCount(), 8);
}

}  // namespace
