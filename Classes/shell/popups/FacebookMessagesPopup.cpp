/*
 * Lists friends' requests in a table of rows with check boxes and hands the ticked ones on to be
 * accepted. PopulatePopup() sorts the requests into `rows`, which holds both the data and the
 * ticks; the table's cells are reused views that tableCellAtIndex() paints from it. A tick
 * therefore has to reach `rows`, or it is lost when the cell is painted again. Accepting reads the
 * ticked rows, starts the close, drops those rows and reloads. build() creates the table and the
 * row template, so nothing can be filled in before it has succeeded.
 */
#include "Classes/shell/popups/FacebookMessagesPopup.h"

#include <algorithm>

#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/FriendRequests.h"
#include "Classes/shell/widgets/LayoutCell.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kSelectAllBox = "checkbox_all_0";
constexpr const char* kRowBox = "checkbox_item";
constexpr Vec2 kTablePosition{85, 230};
constexpr int kTableZOrder = 4;
constexpr int kRowsInView = 5;
constexpr Vec2 kPictureOffset{3, 4};
constexpr int kMascotTag = 123324;

bool isWelcome(const fbSRequest& request) {
  return request.objectId == FacebookMessagesPopup::kWelcomeObjectId;
}

bool isWorthShowing(const fbSRequest& request) {
  return request.type == fbERequestType::Send || request.type == fbERequestType::AskFor || isWelcome(request);
}

void setChecked(Node* root, const char* name, bool checked) {
  if (auto* box = ui::find<CheckBox>(root, name)) box->setSelected(checked);
}

// Someone asking for a ticket gives "Needs a ticket", and one who sent a gift "Sent you a gift".
// The welcome row has fixed texts and hides the icon.
void showTexts(Widget* row, const fbSRequest& request) {
  const bool welcome = isWelcome(request);
  const friend_requests::Subject* subject = friend_requests::subjectOf(request);
  std::string message = request.type == fbERequestType::AskFor ? "Needs " : "Sent you ";
  if (subject) message += subject->words;
  ui::setText(row, "top_text", welcome ? "Welcome! Connect" : request.fromFirstName);
  ui::setText(row, "bottom_text", welcome ? "and get 30 Coins." : message);
  ui::setNumber(row, "message_type", subject ? subject->icon : 0);
  ui::setVisible(row, "message_type", !welcome);
}

/// A frame may have been used for the other kind of row before.
void showPicture(Widget& frame, const fbSRequest& request) {
  // Done for the welcome row as well, so that a reused frame does not end up with two mascots.
  frame.removeChildByTag(kMascotTag);
  if (!isWelcome(request)) {
    return LayoutCell::showFriendPicture(frame, request.fromId, frame.getScale() / 2.83f, kPictureOffset);
  }
  frame.removeChildByTag(LayoutCell::kPictureTag);
  Sprite* mascot = Sprite::create("girrafe_facebook.png");
  mascot->scaleToWidth(frame.getContentSize().width);
  mascot->setPosition(frame.getContentSize().center() + kPictureOffset);
  frame.addChild(mascot, -1, kMascotTag);
}

}  // namespace

RefPtr<FacebookMessagesPopup> FacebookMessagesPopup::Create(Node* parent, Callback closeCallback,
                                                            Callback acceptCallback) {
  auto popup = makeRef<FacebookMessagesPopup>();
  popup->acceptCallback = std::move(acceptCallback);
  // build() runs only if the layout was read, as it hangs the table on the root.
  const bool built = popup->BasePopUp::Create(parent, "messageWindow.json", PopupDirection::Horizontal,
                                              "close_btn_0", std::move(closeCallback), {.addOnOpen = true}) &&
                     popup->build();
  return built ? popup : nullptr;
}

bool FacebookMessagesPopup::build() {
  rowTemplate = LayoutReader::read("message_item.json");
  if (!rowTemplate) return false;
  setTag(kTag);
  ui::onClick(this, "accept_btn_0", [this] { AcceptButton(); });
  if (auto* box = ui::find<CheckBox>(this, kSelectAllBox)) {
    box->setSelectionHandler([this](CheckBox*, bool selected) { selectAllEventListenerCheckBox(selected); });
  }
  const Size row = rowTemplate->getBoundingBox().size;
  table = TableView::create(this, {row.width, kRowsInView * row.height}, TableView::Direction::Vertical);
  table->setPosition(kTablePosition);
  GetRoot()->addChild(table, kTableZOrder);
  return true;
}

// A notified id matches when the recipient's id is joined to it: "12" for recipient "34" matches
// the request "12_34". The recipient is taken from the first request and holds for the whole list;
// the lambda is called only inside the loop, so there is a first one.
void FacebookMessagesPopup::PopulatePopup(const std::vector<fbSRequest>& requests) {
  const std::vector<std::string> notified = BubblesClient::getInstance()->GetNotifiedRequestIds();
  const auto wasNotifiedOf = [&](const fbSRequest& request) {
    return std::ranges::any_of(notified, [&](const std::string& id) {
      return id + "_" + requests.front().toId == request.requestId;
    });
  };
  std::vector<fbSRequest> useless;
  rows.clear();
  for (const fbSRequest& request : requests) {
    isWorthShowing(request) ? rows.push_back({request, wasNotifiedOf(request)}) : useless.push_back(request);
  }
  friend_requests::discard(useless);
  reload();
}

// Clears the select-all box, because the rows shown next need not all be ticked.
void FacebookMessagesPopup::reload() {
  setChecked(this, kSelectAllBox, false);
  table->reloadData();
}

Size FacebookMessagesPopup::cellSizeForTable(TableView*) {
  // Rows are set a tenth closer than the template is high. With an unscaled template 100 high, the
  // view is 500 and each cell 90, so about five and a half rows show.
  return {rowTemplate->getBoundingBox().size.width, rowTemplate->getContentSize().height * 0.9f};
}

TableViewCell* FacebookMessagesPopup::tableCellAtIndex(TableView*, int index) {
  const Row& row = rows[index];
  LayoutCell* cell = LayoutCell::reuseOrCreate(table, *rowTemplate);
  if (auto* box = ui::find<CheckBox>(cell, kRowBox)) {
    // The handler finds its row through this tag, which must be renewed whenever the cell is
    // painted for another index.
    box->setTag(index);
    box->setSelected(row.selected);
    box->setSelectionHandler([this](CheckBox* sender, bool selected) {
      selectOneEventListenerCheckBox(sender->getTag(), selected);
    });
  }
  showTexts(cell->getItem(), row.request);
  if (Widget* frame = ui::find(cell, "fb_frame")) showPicture(*frame, row.request);
  return cell;
}

void FacebookMessagesPopup::selectOneEventListenerCheckBox(int index, bool selected) {
  rows[index].selected = selected;
  // One unticked row is enough to make "all" untrue. Ticking the last row does not set the box
  // again.
  if (!selected) setChecked(this, kSelectAllBox, false);
}

void FacebookMessagesPopup::selectAllEventListenerCheckBox(bool selected) {
  for (int index = 0; index < std::ssize(rows); ++index) {
    // Rows out of view get their tick here as well; their boxes follow when tableCellAtIndex()
    // paints them.
    rows[index].selected = selected;
    setChecked(table->cellAtIndex(index), kRowBox, selected);
  }
}

// The order matters: HandleAccept() reads the ticked rows before they are erased. The rows go
// without waiting for the network's reply, and `acceptCallback` runs at once, not after the exit.
// The preset close callback is not used on this path.
void FacebookMessagesPopup::AcceptButton() {
  HandleAccept();
  Close();
  std::erase_if(rows, [](const Row& row) { return row.selected; });
  if (acceptCallback) acceptCallback();
  reload();
}

void FacebookMessagesPopup::HandleAccept() {
  std::vector<fbSRequest> accepted;
  for (const auto& [request, selected] : rows) {
    if (!selected) continue;
    // The welcome row is no request to delete or answer: it starts the login, and only while the
    // map is the running layer.
    if (!isWelcome(request)) {
      accepted.push_back(request);
    } else if (auto* map = Director::getInstance()->getRunningLayer<LevelsMapLayer>()) {
      map->FacebookLoginClicked();
    }
  }
  friend_requests::accept(std::move(accepted));
}

}  // namespace puzzle
