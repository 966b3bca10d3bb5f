#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// A row or column of a table. Its children are placed from its bottom-left corner.
class TableViewCell : public Node {
 public:
  static constexpr int kNoIndex = -1;

  static TableViewCell* create() { return makeAutoreleased<TableViewCell>(); }

  /// What it shows now: `kNoIndex` while it is being filled, and once it has scrolled out of sight.
  int getIndex() const { return index_; }

 private:
  friend class TableView;

  int index_ = kNoIndex;
};

class TableViewDataSource {
 public:
  virtual Size cellSizeForTable(TableView* table) = 0;
  /// Should refill the cell that `table->dequeueCell()` gives, if it gives one.
  virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
  virtual int numberOfCellsInTableView(TableView* table) = 0;

 protected:
  ~TableViewDataSource() = default;
};

/// A scrolling list of equal cells, from left to right or from the top down. Only the visible ones exist.
class TableView : public ScrollView {
 public:
  /// Empty until `reloadData`. The source is not owned, and must outlive the table's time on screen.
  static TableView* create(TableViewDataSource* source, Size viewSize, Direction direction);
  TableView(TableViewDataSource* source, Size viewSize, Direction direction);

  /// Asks for the number of cells, and for the visible ones, anew.
  void reloadData();
  /// A cell that is no longer in use, or null.
  TableViewCell* dequeueCell();
  /// Null unless that cell is visible.
  TableViewCell* cellAtIndex(int index) const;

 protected:
  void onScrolled() override;

 private:
  struct IndexRange {
    int first;
    int end;
  };

  bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
  IndexRange getVisibleRange() const;
  void recycleCellsOutside(IndexRange range);
  void showCell(int index);

  TableViewDataSource* source_;
  Size cellSize_;
  int cellCount_ = 0;
  std::map<int, RefPtr<TableViewCell>> visibleCells_;
  std::vector<RefPtr<TableViewCell>> freeCells_;
};

}  // namespace engine
