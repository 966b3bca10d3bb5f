/*
 * Loads the friends' scores of a level, merges in the player's own best and shows them as a row of
 * cells that scrolls sideways. `load` notes the level and asks the backend; the answer passes
 * through `setFriendsHighScores`, which drops it if the level has changed since, and then the
 * table is filled while still hidden. As cells are made they ask for pictures and missing names,
 * and each one that finishes goes to `FinishedFacebookFriendLoad`, which swaps the spinner for the
 * table once enough are in. Callbacks from the backend and the cells hold weak pointers, because
 * the panel may be gone by the time they run.
 */
#include "Classes/gameplay/screen/popups/FriendsScores.h"

#include <algorithm>

#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/WebSprite.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/popups/PopupUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/WeakPtr.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/WidgetLayer.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr Size kCellSize{230, 300};
constexpr int kCellsInView = 4;
/// The first three places have a badge each, and all later ones share the last.
constexpr int kBadgeCount = 4;
// The spinner's fade and the table's wait both last this long, so the table appears when the
// spinner is gone.
constexpr float kRevealSeconds = 0.5f;

// Separate tags let `load` stop the fade without stopping the spin.
enum SpinnerAction { kSpinTag = 1, kFadeTag };

}  // namespace

class FriendsScores::FriendCell : public TableViewCell {
 public:
  FriendCell(const Widget* itemTemplate, std::function<void()> onPictureLoaded)
      : onPictureLoaded(std::move(onPictureLoaded)) {
    addChild(WidgetLayer::create(itemTemplate ? itemTemplate->clone() : nullptr));
    utils::SetListenerSwallow(this, false);
  }

  // `userId` must be set first: `showPicture` loads by it, and `shows` compares a late name with
  // it.
  void show(const buSFriendsScoreForLevel& row, int place) {
    userId = row.fbid;
    ui::setText(this, "friend_name", row.name);
    ui::setNumber(this, "friend_score_font", row.score);
    showPlace(place);
    showPicture();
  }

  bool shows(const std::string& id) const { return id == userId; }

 private:
  void showPlace(int place) {
    // Place 2 shows badge 2, and place 7 shows badge 4 with the number 7. The other badges are
    // hidden explicitly, since a reused cell still has those of its former row.
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
      const bool earned = badge == std::min(place, kBadgeCount);
      const std::string number = format("friend_place%d", badge);
      ui::setVisible(this, format("%d_friend", badge), earned);
      ui::setVisible(this, number, earned);
      ui::setNumber(this, number, place);
    }
  }

  // The first row creates the picture, and later rows in the same cell just switch it to another
  // user. A layout without the frame gets no picture, and so reports none as loaded.
  void showPicture() {
    if (picture) return picture->replaceResourceWithFriendId(userId);
    Widget* frame = ui::find(this, "friend_pic");
    if (!frame) return;
    const float scale = frame->getScale() / 2.11f;
    picture = WebSprite::createWithFriendId(userId, scale, scale,
                                            [loaded = onPictureLoaded](const std::string&) { loaded(); });
    picture->setPosition(picture->getBoundingBox().size.at(1 / 1.5f, 1 / 1.2f));
    frame->addChild(picture, -1);
  }

  std::function<void()> onPictureLoaded;
  std::string userId;
  WebSprite* picture = nullptr;
};

FriendsScores::FriendsScores(Node* popup, NameStyle nameStyle) : popup(popup), nameStyle(nameStyle) {
  CreateFacebookList();
  createSpinner();
  ui::onClick(popup, "me_btn", [this] { MeButtonClicked(); });
}

// In its own units the table is 4 * 230 + 20 = 940 wide, before the scale of 0.79. It stays hidden
// until `FinishedFacebookFriendLoad` shows it.
void FriendsScores::CreateFacebookList() {
  friendItemTemplate = LayoutReader::read("friends_item.json");
  friendsTable = TableView::create(this, {kCellsInView * kCellSize.width + 20, kCellSize.height},
                                   ScrollView::Direction::Horizontal);
  friendsTable->setScale(0.79f);
  friendsTable->setPosition(-80, -25);
  friendsTable->setVisible(false);
  addChild(friendsTable);
}

void FriendsScores::createSpinner() {
  friendsSpinner = Sprite::create(SharedFiles::getInstance()->GetLoadingImage());
  friendsSpinner->setScale(0.8f);
  friendsSpinner->setPosition(390, 105);
  friendsSpinner->setOpacity(0);
  addChild(friendsSpinner);
}

void FriendsScores::onEnter() {
  Node::onEnter();
  // The map's panel outlives its scenes, and each stops the spinner as it goes.
  if (!friendsSpinner->hasAction(kSpinTag))
    friendsSpinner->runAction(act::forever(act::rotateBy(0.2f, 360)), kSpinTag);
}

void FriendsScores::hideButtons() {
  ui::setAvailable(popup, "connect_btn", false);
  ui::setAvailable(popup, "me_btn", false);
}

// `clear` hides the connect button too, so it has to come before the button is brought back.
void FriendsScores::offerLogin() {
  clear();
  ui::setAvailable(popup, "connect_btn", true);
  ui::setTouchEnabled(popup, "friends_panel", false);
}

void FriendsScores::clear() {
  hideButtons();
  // No answer can match level -1, so one still on its way is dropped, and late pictures cannot
  // reveal the table.
  friendsLevel = -1;
  friendsLoaded = 0;
  friendsScores.clear();
  friendsTable->reloadData();
  // Stops a reveal that is waiting out its delay, which would otherwise show the emptied table.
  friendsTable->stopAllActions();
  friendsTable->setVisible(false);
  friendsSpinner->setOpacity(0);
}

// The rows on show stay until the answer comes; a caller that wants them gone calls `clear` first.
// The backend counts levels from 0, hence `level - 1`.
void FriendsScores::load(int level, Recount recount) {
  hideButtons();
  // A fade that was cut short with the popup would otherwise go on to hide it.
  friendsSpinner->stopActionByTag(kFadeTag);
  friendsSpinner->setOpacity(255);
  friendsLevel = level;
  BubblesClient::getInstance()->buGetFriendsHighScores(
      level - 1, [self = WeakPtr(this), level, recount](const Rows& rows) {
        // An answer for another level leaves the count, too, to the rows that are shown.
        if (!self || !self->setFriendsHighScores(rows, level)) return;
        // Must come before `showRows`, whose new cells begin to count again.
        if (recount == Recount::OnAnswer) self->friendsLoaded = 0;
        self->showRows();
      });
}

// The own best goes in before the sort, so that it gets its proper place. The sort is stable, so
// rows that rank equal keep their order.
bool FriendsScores::setFriendsHighScores(Rows rows, int level) {
  if (level != friendsLevel) return false;
  friendsScores = std::move(rows);
  addOwnBest(level);
  std::ranges::stable_sort(friendsScores, sort_scores_in_game);
  return true;
}

// The higher of the backend's score and the local one wins. With a local best of 1200, a row of
// 900 is replaced, while one of 1500 stays. Nothing is added without a user or with a negative
// best. The new row has no name, so its cell looks the name up like a friend's.
void FriendsScores::addOwnBest(int level) {
  const std::string& user = FBUserDefault::getInstance()->getUser();
  const int best = SharedMembers::getInstance()->GetLevelsScores(level - 1);
  if (user.empty() || best < 0) return;
  std::erase_if(friendsScores, [&](const auto& row) { return row.fbid == user && row.score < best; });
  if (ownRow() == rowCount()) friendsScores.push_back({.fbid = user, .name = {}, .score = best});
}

int FriendsScores::ownRow() const {
  const auto row = std::ranges::find(friendsScores, FBUserDefault::getInstance()->getUser(),
                                     &buSFriendsScoreForLevel::fbid);
  return static_cast<int>(row - friendsScores.begin());
}

// Without rows there are no cells to report a finished load, so the call is made here, and the
// empty table still replaces the spinner.
void FriendsScores::showRows() {
  friendsTable->reloadData();
  if (friendsTable->isVisible()) updateControls();
  if (friendsScores.empty()) FinishedFacebookFriendLoad();
}

Size FriendsScores::cellSizeForTable(TableView*) {
  return kCellSize;
}

int FriendsScores::numberOfCellsInTableView(TableView*) {
  return rowCount();
}

TableViewCell* FriendsScores::tableCellAtIndex(TableView* table, int index) {
  const buSFriendsScoreForLevel& row = friendsScores[index];
  auto* cell = static_cast<FriendCell*>(table->dequeueCell());
  if (!cell) {
    cell = makeAutoreleased<FriendCell>(friendItemTemplate, [self = WeakPtr(this)] {
      if (self) self->FinishedFacebookFriendLoad();
    });
  }
  // A row without a name has two loads to wait for, so one is taken off in advance. With four
  // rows, one of them nameless, it takes 4 pictures and 1 name to bring the count to 4. This
  // precedes `show` and `loadName`, so that it holds even if a load finishes at once.
  if (row.name.empty()) --friendsLoaded;
  cell->show(row, index + 1);
  if (row.name.empty()) loadName(cell, row.fbid);
  return cell;
}

void FriendsScores::loadName(FriendCell* cell, const std::string& userId) {
  BubblesClient::getInstance()->fbGetBasicUserInfo(
      userId,
      [self = WeakPtr(this), cell = WeakPtr(cell), userId](const fbSBasicUserInfo& info, fbEErrorCode) {
        // A name that could not be had leaves its label empty; it must not keep the table from showing.
        if (!self) return;
        const std::string& name = self->nameStyle == NameStyle::Full ? info.name : info.first_name;
        // The cell may have been reused for another friend while the name was on its way.
        if (cell && cell->shows(userId)) ui::setText(cell, "friend_name", name);
        // Called even if the cell is gone or has moved on, to make up for the one taken off in
        // `tableCellAtIndex`.
        self->FinishedFacebookFriendLoad();
      });
}

// Two rows need a count of 2, and ten rows need 4, as many as are in view. A running action means
// that the reveal has begun, so further loads do not start it again. Once the table is visible, a
// late load just makes sure that the spinner is hidden.
void FriendsScores::FinishedFacebookFriendLoad() {
  if (friendsTable->isVisible()) return friendsSpinner->setOpacity(0);
  ++friendsLoaded;
  const bool enoughLoaded = friendsLoaded >= std::min(rowCount(), kCellsInView);
  if (!enoughLoaded || friendsLevel < 0 || friendsTable->hasRunningActions()) return;
  friendsSpinner->runAction(act::fadeOut(kRevealSeconds), kFadeTag);
  friendsTable->runAction(
      act::sequence(act::delay(kRevealSeconds), act::show(), act::call([this] { updateControls(); })));
}

void FriendsScores::updateControls() {
  // A single row leaves nothing to scroll to.
  friendsTable->setTouchEnabled(rowCount() > 1);
  ui::setAvailable(popup, "me_btn", ownRow() < rowCount());
}

void FriendsScores::MeButtonClicked() {
  int first = ownRow();
  if (first == rowCount()) return;
  // Keeps the last cells flush with the end of the view. With 9 rows and the player at index 7,
  // the first cell shown is 9 - 4 = 5, an offset of -1150.
  if (rowCount() >= kCellsInView) first = std::min(first, rowCount() - kCellsInView);
  friendsTable->setContentOffsetInDuration({-kCellSize.width * first, friendsTable->getContentOffset().y},
                                           0.15f);
}

}  // namespace puzzle
