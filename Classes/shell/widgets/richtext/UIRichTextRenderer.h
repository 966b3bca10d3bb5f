#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace bubbles_gui {

/// Sorts the nodes of a rich text's elements into rows, and is their parent. A layout is `begin`, then the
/// elements in order, then `formarRenderers`.
class UIRichTextRenderer : public engine::Node {
 public:
  using LabelMaker = std::function<Node*(std::string_view text)>;

  /// Drops the previous layout. Without a `box` to wrap in, all goes on one line, where nodes keep their own
  /// positions.
  void begin(std::optional<engine::Size> box);
  bool wraps() const { return box.has_value(); }

  void addNewLine();
  /// Adds a node that claims `room`, in a new row if need be. `opacity` applies on a single line only.
  void handleCustomRenderer(Node* node, engine::Size room, std::uint8_t opacity);
  /// Adds as many labels as the UTF-8 text needs rows.
  void handleTextRenderer(std::string_view text, const LabelMaker& makeLabel);

  /// Places the nodes, and takes the size of the box or of the line.
  void formarRenderers(float verticalSpace);

 private:
  struct Entry {
    engine::RefPtr<Node> node;
    engine::Size room;
  };

  void pushToContainer(Node* node, engine::Size room);
  /// The longest start of `text`, in whole characters, whose label fits into the rest of the row.
  std::size_t countBytesThatFit(std::string_view text, const LabelMaker& makeLabel) const;
  void placeRows(float verticalSpace);
  void placeSingleLine();

  std::optional<engine::Size> box;
  /// Empty but while a layout is being built.
  std::vector<std::vector<Entry>> rows;
  float leftSpace = 0;
};

}  // namespace bubbles_gui
