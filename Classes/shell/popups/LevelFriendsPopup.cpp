/*
 * Shows the pictures of friends in a sideways table, one friend to a cell. Create() builds the
 * table and its cell template, and PopulatePopup() then supplies the level and the friends. The
 * table asks this class for cells as it needs them, so `friends` must stay in step with what it
 * last loaded.
 */
#include "Classes/shell/popups/LevelFriendsPopup.h"

#include "Classes/shell/widgets/LayoutCell.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace {

constexpr Rect kTableFrame{85, 300, 565, 350};
constexpr int kTableZOrder = 4;
constexpr float kCellScale = 0.7f;

}  // namespace

RefPtr<LevelFriendsPopup> LevelFriendsPopup::Create(Node* parent, Callback closeCallback) {
  auto popup = makeRef<LevelFriendsPopup>();
  const bool built = popup->BasePopUp::Create(parent, "level_friends.json", PopupDirection::Horizontal,
                                              "close_btn", std::move(closeCallback), {.addOnOpen = true}) &&
                     popup->addTable();
  return built ? popup : nullptr;
}

bool LevelFriendsPopup::addTable() {
  rowTemplate = LayoutReader::read("level_friends_item.json");
  if (!rowTemplate) return false;
  // Scaled once on the template. cellSizeForTable() reads the bounding box, which includes the
  // scale: a template 100 wide takes up 70.
  rowTemplate->setScale(kCellScale);
  table = TableView::create(this, kTableFrame.size, TableView::Direction::Horizontal);
  table->setPosition(kTableFrame.origin);
  GetRoot()->addChild(table, kTableZOrder);
  return true;
}

void LevelFriendsPopup::PopulatePopup(int level, std::vector<buSFriendsLevels> friendsThere) {
  ui::setNumber(this, "level_num", level);
  // Replaced before the reload, which reads the count and the ids from it.
  friends = std::move(friendsThere);
  table->reloadData();
}

Size LevelFriendsPopup::cellSizeForTable(TableView*) {
  return rowTemplate->getBoundingBox().size;
}

TableViewCell* LevelFriendsPopup::tableCellAtIndex(TableView*, int index) {
  LayoutCell* cell = LayoutCell::reuseOrCreate(table, *rowTemplate);
  if (Widget* frame = ui::find(cell, "fb_frame")) {
    LayoutCell::showFriendPicture(*frame, friends[index].fbid, frame->getScale() * 0.5f,
                                  {3, frame->getContentSize().height / 5});
  }
  return cell;
}
