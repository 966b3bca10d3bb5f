/*
 * Decides when to ask for a rating, shows the question and records the answer. The saved `rated`
 * flag ends the asking; both agreeing and refusing for good set it, while putting it off leaves it
 * alone. Every button plays its sound, reports its answer and closes the popup through the
 * callback given to `create`, at once or, after a yes, with a short delay.
 */
#include "Classes/gameplay/screen/popups/RatingPopup.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/MenuActions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kRatedKey = "rated";
constexpr int kFirstAskingLevel = 5;
constexpr int kFirstStarTag = 10001;
constexpr int kStarCount = 5;

void reportAnswer(const char* answer) {
  menu_actions::reportRatingAnswer("Rate Us After Level", answer);
}

}  // namespace

// Level 4 does not ask, level 5 does, and from level 6 on `NeedToShowRate` decides. The saved flag
// overrules them.
bool RatingPopup::isDue(int level) {
  if (Settings::getInstance()->getBool(kRatedKey) || level < kFirstAskingLevel) return false;
  return level == kFirstAskingLevel || SharedMembers::getInstance()->NeedToShowRate();
}

// Needs no popup, so other places can send the player to the store with the same bookkeeping.
void RatingPopup::openStorePage() {
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  Settings::getInstance()->setBool(kRatedKey, true);
  reportAnswer("Yes");
  // With these two the app takes the rating back if the player returns too soon to have given one.
  Settings::getInstance()->setBool("OnRateClicked", true);
  SharedMembers::getInstance()->rateTapTime = static_cast<int>(Clock::nowSeconds());
  BubblesClient::getInstance()->rateUsClicked();
}

RatingPopup* RatingPopup::create(Node* parent, Callback onClosed, RefPtr<BasePopUp>* ownerSlot) {
  auto* popup = makeAutoreleased<RatingPopup>();
  if (!popup->Create(parent, "rate_us.json", PopupDirection::Vertical, "x_btn", std::move(onClosed),
                     {.ownerSlot = ownerSlot})) {
    return nullptr;
  }
  // The buttons exist only after `Create` has read the layout, so they are wired once it has
  // succeeded.
  popup->wireButtons();
  return popup;
}

void RatingPopup::wireButtons() {
  ui::onClick(this, "rate_now_btn", [this] { SelectedRating(); });
  ui::onClick(this, "never_btn", [this] { NoThankYouClicked(); });
  ui::onClick(this, "later_btn", [this] { Laterclicked(); });
  ui::setPulse(this, "never_btn", false);
  ui::setPulse(this, "later_btn", false);
}

void RatingPopup::SelectedRating() {
  openStorePage();
  // Keeps a second press from opening the store again during the half second before the popup
  // closes.
  setTouchEnabled(false);
  // A close by the back key meanwhile stops this action, so the result is not brought up twice.
  runAction(act::sequence(act::delay(0.5f), act::call([this] { CloseWithPresetCallback(); })));
}

void RatingPopup::NoThankYouClicked() {
  Settings::getInstance()->setBool(kRatedKey, true);
  decline("Never");
}

// Leaves the saved flag as it is, so `isDue` can ask again after another win.
void RatingPopup::Laterclicked() {
  decline("Later");
}

void RatingPopup::decline(const char* answer) {
  playSound(SharedFiles::getInstance()->GetCloseBSound());
  CloseWithPresetCallback();
  reportAnswer(answer);
}

// The stars are found by the tags 10001 to 10005. Choosing 10003 shows the first three and hides
// the other two; tags that the layout lacks are skipped.
void RatingPopup::userChooseStars(const Node* chosen) {
  for (int tag = kFirstStarTag; tag < kFirstStarTag + kStarCount; ++tag) {
    if (Widget* star = getChildByTag(tag)) star->setVisible(tag <= chosen->getTag());
  }
}

}  // namespace puzzle
