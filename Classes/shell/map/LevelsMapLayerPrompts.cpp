/*
 * Holds the map's side popups: leaving the game, play services, gifts, rating, notifications and
 * news. The exit, services and notification popups are created on first use and kept in members,
 * with their buttons wired at creation. The exit and services popups go through the map's popup
 * queue. The gift and notification popups are opened directly instead, so they report to
 * PopupOpened and PopupClosed themselves.
 */
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/AchievementsClient.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/MenuActions.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/Lookup.h"

using namespace engine;
using namespace menu_actions;

namespace puzzle {
namespace {

constexpr const char* kRatedKey = "isRated";

// Accepts null, so the button handlers need no check of their own.
void close(BasePopUp* popup) {
  if (popup) popup->CloseWithPresetCallback();
}

}  // namespace

void LevelsMapLayer::openExitPopup() {
  if (!exitPopup) createExitPopup();
  // The popup is reused, so the rating offer is decided anew at each opening: it shows only if the
  // last level was won.
  const bool offerRating = SharedMembers::getInstance()->GetDidLastWin();
  ui::setAvailable(exitPopup, "rateus_btn", offerRating);
  ui::setVisible(exitPopup, "rateus_txt", offerRating);
  PopUpManager::getInstance()->Push(ELayersType::Map, exitPopup);
}

void LevelsMapLayer::createExitPopup() {
  exitPopup = addPopup("exit_game.json", {}, &exitPopup);
  wirePulsingButton(exitPopup, "stay_btn", [this] { noButtonClicked(); });
  wirePulsingButton(exitPopup, "exit_btn", [this] { yesButtonClicked(); });
  wirePulsingButton(exitPopup, "rateus_btn", [] { rateUsNow("clicked_backbutton"); });
  wirePulsingButton(exitPopup, "moregames_btn", [this] { moregamesButtonClicked(); });
}

void LevelsMapLayer::noButtonClicked() {
  close(exitPopup);
}

void LevelsMapLayer::yesButtonClicked() {
  Director::getInstance()->quit();
}

void LevelsMapLayer::rateUsNow(const char* source) {
  rateFromMenu(source);
}

void LevelsMapLayer::moregamesButtonClicked() {
  // The ad is fetched first, so without one the exit popup simply stays open.
  const auto ad = fetchMoreGamesAd(false);
  if (!ad) return;
  // Coming back to the map empties its queue, which would leave the popup standing on a live map.
  exitPopup->Dismiss();
  showMoreGames(*ad);
}

void LevelsMapLayer::GooglePlayServicesClicked() {
  // Buttons are wired only when the popup is created; wiring them at each opening would repeat
  // work on the same popup.
  if (!servicesPopup) {
    servicesPopup = addPopup("leaderboard.json", {}, &servicesPopup);
    wirePulsingButton(servicesPopup, "achievements_btn", [this] { AchievementsPressed(); });
    wirePulsingButton(servicesPopup, "leaderboard_btn", [this] { LeaderBoardPressed(); });
  }
  PopUpManager::getInstance()->Push(ELayersType::Map, servicesPopup);
}

void LevelsMapLayer::AchievementsPressed() {
  playClick();
  classic::AchievementsClient::getInstance()->ShowAchievements();
}

void LevelsMapLayer::LeaderBoardPressed() {
  playClick();
  classic::GameCenter::ShowPuzzleLeaderBoards();
}

// Builds a new popup for each gift and lets it remove itself when closed, so no member keeps it.
// If it cannot be created, nothing opens and onClosed is not run.
void LevelsMapLayer::OpenBoostUnlockPopup(const PopupGift& gift, std::function<void()> onClosed,
                                          const GiftAmounts& amounts) {
  const auto finish = [this, onClosed = std::move(onClosed)] {
    // PopupClosed comes first, so the map has already noted this popup's end when onClosed opens
    // the next one, as findCoinsOnMap does through HatMoved.
    PopupClosed();
    if (onClosed) onClosed();
  };
  BasePopUp* popup =
      BasePopUp::CreateCentral(this, "boosts.json", "play_btn", finish, {.removeWhenClosed = true});
  if (!popup) return;
  if (auto* button = ui::find<LayoutButton>(popup, "play_btn")) {
    button->setAnimationEnabled(true);
    button->setIsCloseButton(false);
  }
  fillGiftPopup(popup, gift, amounts);
  addChild(popup, BasePopUp::kZOrder);
  popup->Open([this] { PopupOpened(); });
}

void LevelsMapLayer::RateStarPressed(const Node* sender) {
  // The buttons carry these values as tags: 0 closes the popup, 1 also records the rating, and
  // other tags do nothing.
  enum { kDeclinedTag, kRatedTag };
  if (sender->getTag() == kRatedTag) Settings::getInstance()->setBool(kRatedKey, true);
  if (sender->getTag() == kRatedTag || sender->getTag() == kDeclinedTag) close(ratingPopup);
}

void LevelsMapLayer::RateButtonPressed() {
  BubblesClient::getInstance()->rateUsClicked();
  // Uses the same key as RateStarPressed, so either way of rating leaves the same mark in the
  // settings.
  Settings::getInstance()->setBool(kRatedKey, true);
}

void LevelsMapLayer::CreateAllowNotificationPopup() {
  allowNotificationsPopup = addPopup(
      "allow_notifications.json", [this] { PopupClosed(); }, &allowNotificationsPopup);
  wirePulsingButton(allowNotificationsPopup, "x_btn", [this] { closeAllowNotificationPopUp(); });
  wirePulsingButton(allowNotificationsPopup, "no_btn", [this] { closeAllowNotificationPopUp(); });
  wirePulsingButton(allowNotificationsPopup, "yes_btn", [this] { openAllowNotificationIOSWindow(); });
}

void LevelsMapLayer::openAllowNotificationPopUp() {
  if (!allowNotificationsPopup) CreateAllowNotificationPopup();
  // Checked again because creation may have failed, in which case nothing opens.
  if (allowNotificationsPopup) allowNotificationsPopup->Open([this] { PopupOpened(); });
}

void LevelsMapLayer::closeAllowNotificationPopUp() {
  close(allowNotificationsPopup);
}

void LevelsMapLayer::whatsNewPlayClicked() {
  close(whatsNewPopup);
}

}  // namespace puzzle
