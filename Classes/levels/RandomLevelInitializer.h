#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/gameplay/board/Cell.h"
#include "Classes/levels/LevelInitializer.h"

/// A level whose board is a set of named cells in a random fill. Every level of the catalogue derives from
/// it.
///
/// The cell setters take the column before the row (addRope alone takes the row first) and check nothing: the
/// filler skips a cell that holds no bubble.
class RandomLevelInitializer : public LevelInitializer {
 public:
  using CellList = std::vector<puzzle::Cell>;
  using PairList = std::vector<std::pair<int, puzzle::Cell>>;

  struct LevelRopeDef {
    int row1;
    int row2;
    int col1;
    int col2;
  };

  static constexpr int kFullArmor = 2;

  void SetLevel(puzzle::BoardProtocol* board) override;
  void SetEditForEase(int ease) override;
  int GetDollCount() const override { return static_cast<int>(dollCells.size()); }

  /// Adds a colour to the random fill. Entry c stands for the bubble colour c + 1.
  void addColor(int entry) { colors.push_back(entry); }
  /// Fixes a cell's bubble colour; kEmpty keeps the cell free.
  void setColorAt(int color, int col, int row) { colorCells[color].push_back({row, col}); }
  /// The cells of one group share one random colour.
  void setRandomColorGroupAt(int group, int col, int row) { colorGroups[row][col] = group; }
  void setSecondaryColorAt(int color, int col, int row) {
    secondaryColorCells.push_back({color, {row, col}});
  }
  void setAvatarAt(const std::string& frame, int col, int row) { avatarCells.push_back({frame, {row, col}}); }
  void setIceLevelAt(int level, int col, int row) { iceCells.push_back({level, {row, col}}); }
  void setDollbubbleAt(int value, int col, int row) { dollCells.push_back({value, {row, col}}); }
  /// Despite its name, this places a doll.
  void setShielLevelAt(int value, int col, int row) { setDollbubbleAt(value, col, row); }
  void setTurretAt(int radius, int col, int row) { turretCells.push_back({radius, {row, col}}); }
  void setTurnBaseAt(int turns, int col, int row) { turnBaseCells.push_back({turns, {row, col}}); }
  void setSpreadingSeed(int type, int col, int row) { seedCells.push_back({type, {row, col}}); }
  void setShieldAt(int armor, int col, int row) { armorCells.push_back({armor, {row, col}}); }
  void setShieldAt(int col, int row) { setShieldAt(kFullArmor, col, row); }
  void setSlimeAt(int col, int row) { slimeCells.push_back({row, col}); }
  void setWingedAt(int col, int row) { wingedCells.push_back({row, col}); }
  void setSpreadingIceAt(int col, int row) { spreadingIceCells.push_back({row, col}); }
  void setCandyAt(int col, int row) { candyCells.push_back({row, col}); }
  void setRandomizerAt(int col, int row) { randomizerCells.push_back({row, col}); }
  void setBombAt(int col, int row) { bombCells.push_back({row, col}); }
  void setColoringBombAt(int col, int row) { coloringBombCells.push_back({row, col}); }
  void setTransparentAt(int col, int row) { transparentCells.push_back({row, col}); }
  void setHintAt(int col, int row) { hintCells.push_back({row, col}); }
  void setColorChangeableAt(int col, int row) { colorChangeableCells.push_back({row, col}); }
  void addRope(int row1, int col1, int row2, int col2) { ropes.push_back({row1, row2, col1, col2}); }
  void addLantern(BoostTypes kind) { lanternKinds.push_back(kind); }
  /// Every level offers the same boosts, so a level's own list is dropped.
  void addBoost(BoostTypes /*kind*/) {}
  void intialmap() {}

  /// Turns that fraction of a colour's fixed cells, picked at random, back into random fill.
  void RemoveFromDictionary(int color, float fraction);
  /// The list without `count` entries picked at random.
  static CellList RemoveFromVector(CellList list, int count);
  static PairList RemoveFromVector(PairList list, int count);

  std::vector<int> colors;
  std::map<int, CellList> colorCells;
  std::map<int, std::map<int, int>> colorGroups;  // By row and column.
  std::map<int, int> groupColors;                 // The entry of `colors` drawn for each group.
  PairList iceCells;
  PairList shieldCells;
  PairList turnBaseCells;
  PairList dollCells;
  PairList seedCells;
  PairList armorCells;
  PairList turretCells;
  PairList secondaryColorCells;
  CellList slimeCells;
  CellList wingedCells;
  CellList spreadingIceCells;  // Snow.
  CellList candyCells;
  CellList randomizerCells;
  CellList bombCells;  // Mini bombs.
  CellList coloringBombCells;
  CellList transparentCells;  // Clouds.
  CellList hintCells;
  CellList colorChangeableCells;
  std::vector<std::pair<std::string, puzzle::Cell>> avatarCells;
  std::vector<LevelRopeDef> ropes;

 private:
  bool takesMoreSecondaryColors() const;
};
