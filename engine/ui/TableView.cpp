/*
 * Keeps cell nodes only for the indexes in view and reuses those that leave it. Each scroll step
 * runs `onScrolled`, which works out the visible range, moves cells outside it from
 * `visibleCells_` to `freeCells_`, and asks the source for the missing ones. The source can take a
 * free cell back through `dequeueCell`. The count is 0 until `reloadData`, so nothing shows before
 * that.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* source, Size viewSize, Direction direction) {
  return makeAutoreleased<TableView>(source, viewSize, direction);
}

TableView::TableView(TableViewDataSource* source, Size viewSize, Direction direction)
    : ScrollView(viewSize, Node::create(), direction), source_(source) {
  getContainer()->setContentSize(viewSize);
}

void TableView::reloadData() {
  // The empty range frees every cell, so that those whose index stays in view are refilled too.
  recycleCellsOutside({0, 0});
  cellCount_ = std::max(source_->numberOfCellsInTableView(this), 0);
  cellSize_ = source_->cellSizeForTable(this);

  // A short list still fills the view, so that a vertical one starts at the top.
  const Size view = getContentSize();
  const Size all = cellSize_ * static_cast<float>(cellCount_);
  const Size content = isHorizontal() ? Size(std::max(all.width, view.width), view.height)
                                      : Size(view.width, std::max(all.height, view.height));
  // Offsets count from the bottom but rows hang from the top, so growth is taken off. In a view
  // 300 high, content growing from 400 to 600 turns an offset of -100 into -300, and the first row
  // stays at the top edge.
  const float growth = content.height - getContainer()->getContentSize().height;
  getContainer()->setContentSize(content);
  setContentOffset(clampOffset(getContentOffset() - Vec2(0, growth)));
  // Needed because `setContentOffset` reports nothing when the offset stays the same.
  onScrolled();
}

TableViewCell* TableView::dequeueCell() {
  if (freeCells_.empty()) return nullptr;
  TableViewCell* cell = freeCells_.back();
  // The autorelease pool takes a reference before `pop_back` drops the list's own, which may be
  // the last.
  cell->retain();
  cell->autorelease();
  freeCells_.pop_back();
  return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
  const auto entry = visibleCells_.find(index);
  return entry == visibleCells_.end() ? nullptr : entry->second.get();
}

void TableView::onScrolled() {
  const IndexRange range = getVisibleRange();
  recycleCellsOutside(range);
  for (int index = range.first; index < range.end; ++index) {
    if (!visibleCells_.contains(index)) showCell(index);
  }
}

TableView::IndexRange TableView::getVisibleRange() const {
  const float step = along({cellSize_.width, cellSize_.height});
  // Also the case before the first reload; the divisions below need a positive step.
  if (step <= 0) return {0, 0};
  const Vec2 offset = getContentOffset();
  const float start = isHorizontal() ? -offset.x : offset.y - getMinContentOffset().y;
  const float end = start + along(getContentSize().at(1, 1));
  const auto toIndex = [this](float cells) {
    return static_cast<int>(std::clamp(cells, 0.0f, static_cast<float>(cellCount_)));
  };
  // Rows 50 high with `start` 70 and `end` 190 give 1 and 4, so rows 1 to 3 are shown. The clamp
  // keeps a pull past the edges from yielding indexes that do not exist.
  return {toIndex(std::floor(start / step)), toIndex(std::ceil(end / step))};
}

void TableView::recycleCellsOutside(IndexRange range) {
  std::erase_if(visibleCells_, [this, range](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= range.first && index < range.end) return false;
    cell->index_ = TableViewCell::kNoIndex;
    cell->removeFromParent(Cleanup::Pause);
    freeCells_.push_back(cell);
    return true;
  });
}

void TableView::showCell(int index) {
  TableViewCell* cell = source_->tableCellAtIndex(this, index);
  // The index stays unfilled, and is asked for again at the next scroll.
  if (!cell) return;
  const float top = getContainer()->getContentSize().height;
  cell->index_ = index;
  cell->setContentSize(cellSize_);
  cell->setPosition(isHorizontal() ? Vec2(cellSize_.width * index, 0)
                                   : Vec2(0, top - cellSize_.height * (index + 1)));
  visibleCells_[index] = cell;
  getContainer()->addChild(cell);
}

}  // namespace engine
