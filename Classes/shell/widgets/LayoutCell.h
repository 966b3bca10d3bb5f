#pragma once

#include <string>

#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"

/// A table cell that shows a copy of a layout.
class LayoutCell : public engine::TableViewCell {
 public:
  static constexpr int kPictureTag = 123323;

  /// A free cell of `table`, all of whose cells must be of this kind, or else a new one.
  static LayoutCell* reuseOrCreate(engine::TableView* table, const engine::Widget& layout);
  explicit LayoutCell(const engine::Widget& layout);

  engine::Widget* getItem() const { return item; }

  /// Shows a user's picture behind `frame`, one of the item's widgets, `offset` away from its middle.
  static void showFriendPicture(engine::Widget& frame, const std::string& userId, float scale,
                                engine::Vec2 offset);

 private:
  engine::RefPtr<engine::Widget> item;
};
