/*
 * Collects nodes row by row, then parents and positions them in one go. `begin` opens the first
 * row, the handlers append entries and use up `leftSpace`, and `formarRenderers` adds the nodes as
 * children before placing them. With a box, text is cut and nodes move on to new rows; without
 * one, everything stays in the first row.
 */
#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"

#include <algorithm>

using namespace engine;

namespace bubbles_gui {

namespace {

constexpr int kTagsPerRow = 10;

/// Where the UTF-8 character that starts at `start` ends.
std::size_t endOfCharacter(std::string_view text, std::size_t start) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so a character ends at the next byte of
  // another form, or at the end of the text.
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  return std::find_if_not(text.begin() + start + 1, text.end(), continues) - text.begin();
}

}  // namespace

void UIRichTextRenderer::begin(std::optional<Size> newBox) {
  // Custom nodes and effects come back in the next layout, with their actions.
  removeAllChildren(Cleanup::Pause);
  box = newBox;
  rows.clear();
  addNewLine();
}

void UIRichTextRenderer::addNewLine() {
  leftSpace = box.value_or(Size()).width;
  rows.emplace_back();
}

void UIRichTextRenderer::pushToContainer(Node* node, Size room) {
  leftSpace -= room.width;
  rows.back().push_back({node, room});
}

void UIRichTextRenderer::handleCustomRenderer(Node* node, Size room, std::uint8_t opacity) {
  // Only on a single line, so in wrapped rows a node keeps the opacity it came with.
  if (!wraps()) node->setOpacity(opacity);
  if (wraps() && room.width > leftSpace) addNewLine();
  pushToContainer(node, room);
}

void UIRichTextRenderer::handleTextRenderer(std::string_view text, const LabelMaker& makeLabel) {
  while (!text.empty()) {
    // With characters 10 wide, a box 30 wide and 10 left in the row, "abcdef" becomes "a", "bcd"
    // and "ef". If nothing fits in a row already begun, no label is added and the loop tries again
    // in a new row.
    std::size_t count = wraps() ? countBytesThatFit(text, makeLabel) : text.size();
    // A row that is too narrow for anything still takes one character, or the text would never end.
    if (count == 0 && rows.back().empty()) count = endOfCharacter(text, 0);
    if (count > 0) {
      Node* label = makeLabel(text.substr(0, count));
      pushToContainer(label, label->getContentSize());
      text.remove_prefix(count);
    }
    if (!text.empty()) addNewLine();
  }
}

std::size_t UIRichTextRenderer::countBytesThatFit(std::string_view text, const LabelMaker& makeLabel) const {
  std::vector<std::size_t> ends;
  for (std::size_t end = 0; end < text.size();) ends.push_back(end = endOfCharacter(text, end));
  // A binary search over the character ends, which spares a label for each prefix. It relies on a
  // longer prefix never being narrower than a shorter one.
  const auto tooLong = std::ranges::partition_point(ends, [&](std::size_t end) {
    return makeLabel(text.substr(0, end))->getContentSize().width <= leftSpace;
  });
  return tooLong == ends.begin() ? 0 : *std::prev(tooLong);
}

void UIRichTextRenderer::formarRenderers(float verticalSpace) {
  for (int row = 0; row < std::ssize(rows); ++row) {
    int tag = row * kTagsPerRow;
    for (const Entry& entry : rows[row]) {
      entry.node->setAnchorPoint({0, 0});
      addChild(entry.node, 1, tag++);
    }
  }
  wraps() ? placeRows(verticalSpace) : placeSingleLine();
  // The nodes are children by now, so the references held by the entries are no longer needed.
  rows.clear();
}

void UIRichTextRenderer::placeRows(float verticalSpace) {
  // Rows go down from the top of the box, and the gap is taken above each, the first included. In
  // a box 100 high, rows of 20 and 30 with a gap of 5 stand at y = 75 and y = 40.
  float y = box->height;
  for (const std::vector<Entry>& row : rows) {
    float height = 0;
    for (const Entry& entry : row) height = std::max(height, entry.room.height);
    y -= height + verticalSpace;
    float x = 0;
    for (const Entry& entry : row) {
      entry.node->setPosition(x, y);
      x += entry.room.width;
    }
  }
  setContentSize(*box);
}

void UIRichTextRenderer::placeSingleLine() {
  Size extent;
  for (const Entry& entry : rows.front()) {
    // Nodes keep their own positions here, so the line must reach as far as the furthest right and
    // top edges, not the sum of the widths.
    const Vec2 corner = entry.node->getPosition() + entry.room.at(1, 1);
    extent = {std::max(extent.width, corner.x), std::max(extent.height, corner.y)};
  }
  setContentSize(extent);
}

}  // namespace bubbles_gui
