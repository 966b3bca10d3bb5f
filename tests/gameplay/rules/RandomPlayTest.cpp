/*
 * Plays random levels with random turns, to reach mixtures of bubbles and boosts that no written
 * case would. Each seed gives one run, played at five frame rates, and one generator supplies the
 * boards, the specials and the turns. The random turns ignore refusals, since any move may be
 * refused on some board. A game stops at its ending, at the first failure or after 100 turns.
 */
#include "Classes/gameplay/board/BallColor.h"
#include "engine/core/Random.h"
#include "tests/support/PlayedBoard.h"
#include "tools/dev/Inspect.h"

using namespace engine;
using namespace puzzle;

namespace {

using Level = RandomLevelInitializer;
using Rules = ArcadeBubblesMode;

constexpr int kColumns = 11;

class RandomPlay : public test::PlayedBoard, public testing::WithParamInterface<int> {
 protected:
  test::Picture randomBoard() {
    // A repeated character is drawn more often: 12 of the 29 are the first three colours, so that
    // groups form, and 6 are empty cells.
    constexpr std::string_view kCells = "1111222233334456789GAHC......";
    test::Picture board(4 + random.below(12), std::string(kColumns, '.'));
    for (std::string& row : board) {
      for (char& cell : row) cell = kCells[random.below(kCells.size())];
    }
    return board;
  }

  // Nothing keeps two kinds from one cell, however little sense they make together.
  void addSpecials(Level& level) {
    // The limit itself is not drawn, so a kind is placed 0 to rows / 3 times; 15 rows give up to
    // 5.
    const int most = 1 + level.rows / 3;
    const auto scatter = [&](auto place) {
      for (int n = random.below(most); n > 0; --n) place(random.below(kColumns), random.below(level.rows));
    };
    for (auto set : {&Level::setSlimeAt, &Level::setWingedAt, &Level::setSpreadingIceAt, &Level::setCandyAt,
                     &Level::setRandomizerAt, &Level::setBombAt, &Level::setColoringBombAt}) {
      scatter([&](int col, int row) { (level.*set)(col, row); });
    }
    for (auto set : {&Level::setIceLevelAt, &Level::setDollbubbleAt, &Level::setTurretAt,
                     &Level::setTurnBaseAt, &Level::setSpreadingSeed, &Level::setSecondaryColorAt}) {
      scatter([&](int col, int row) { (level.*set)(1 + random.below(3), col, row); });
    }
    scatter([&](int col, int row) { level.setShieldAt(col, row); });
    scatter([&](int col, int row) { level.shieldCells.push_back({2, {row, col}}); });
    scatter(
        [&](int col, int row) { level.addRope(row, col, random.below(level.rows), random.below(kColumns)); });
    level.goal = static_cast<EGoal>(random.below(5));
    level.clearColor = kYellow;
  }

  void takeRandomTurn() {
    constexpr bool (Rules::*kSetters[])(bool) = {&Rules::setBomb,     &Rules::setSuperBomb,
                                                 &Rules::setFireBall, &Rules::setDeathRow,
                                                 &Rules::setSniper,   &Rules::setMulticolor};
    switch (random.below(12)) {
      case 0: rules().armaggedon(); return;
      case 1: rules().swap(); return;
      case 2: rules().AddRandomMine({}, {}); break;
      case 3:
      case 4:
      // Only arms the boost, with true so that no stock is needed; a tap in a later turn fires it.
      // The mine above breaks instead and is followed by a tap at once.
      case 5: (rules().*kSetters[random.below(std::size(kSetters))])(true); return;
    }
    session.tap(visibleSize().at(random.unit(), random.between(0.35f, 0.9f)));
  }

  // Seeded by the test parameter, so a failing seed can be run again by itself.
  Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlay, EveryTurnEndsWithTrueBookkeepingWhateverTheFrameRate) {
  for (float frameSeconds : {1 / 60.f, 0.04f, 0.11f, 0.3f, 0.7f}) {
    session.setFrameSeconds(frameSeconds);
    play(randomBoard(), [this](Level& level) { addSpecials(level); });
    for (int turn = 0; turn < 100 && screen->endings.empty() && !HasFailure(); ++turn) {
      takeRandomTurn();
      finishTurn();
    }
    // Time for a second ending to show up, if one were told late.
    session.wait(1);
    EXPECT_LE(screen->endings.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

}  // namespace
