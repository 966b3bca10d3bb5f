// The welcome screen's update offer and exit dialog.

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/CrossPromotion.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/MenuActions.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/host/Host.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace classic {

// Shows the update popup between the loading and the menu. The carryOn callback is handed over as
// the popup's closing callback, so closing it switches the menu on again and reveals the buttons.
void WelcomeScreen::offerUpdate(const std::string& link) {
  const auto carryOn = [this] {
    PopupClosed();
    make_btns_available();
  };
  updatePopup = addPopup("update_version.json", carryOn, &updatePopup);
  // Without a popup nothing would ever call carryOn, and the buttons would stay hidden.
  if (!updatePopup) return make_btns_available();
  menu_actions::wirePulsingButton(updatePopup, "skip_btn", [this] { skipButtonClicked(); });
  menu_actions::wirePulsingButton(updatePopup, "update_btn", [this] { updateButtonClicked(); });
  // Kept in a member because the tap comes later, when the caller's local data behind the
  // reference no longer exists.
  updateLink = link;
  updatePopup->Open([this] { PopupOpened(); });
}

void WelcomeScreen::skipButtonClicked() {
  menu_actions::playClick();
  updatePopup->CloseWithPresetCallback();
}

void WelcomeScreen::updateButtonClicked() {
  menu_actions::playClick();
  // The popup is not closed here, so the offer is still open when the player returns and skip
  // remains the way on to the menu.
  Host::getInstance()->openLink(updateLink);
}

// Back asks whether to leave the game, unless some popup is already open. The dialog is built at
// the first press and kept for later ones, which is why the rating parts are set anew each time:
// the result of the last level may have changed since.
void WelcomeScreen::onKeyReleased(Key key) {
  if (key != Key::Back || PopUpManager::getInstance()->GetIsAnyPopupOpened()) return;
  if (!exitPopup) createExitPopup();
  const bool askForRating = puzzle::SharedMembers::getInstance()->GetDidLastWin();
  ui::setAvailable(exitPopup, "rateus_btn", askForRating);
  ui::setVisible(exitPopup, "rateus_txt", askForRating);
  PopUpManager::getInstance()->Push(ELayersType::Welcome, exitPopup);
}

void WelcomeScreen::createExitPopup() {
  // Must come before the layout is loaded, as the default format applies only to textures created
  // afterwards.
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  exitPopup = addPopup(
      "exit_game.json", [this] { PopupClosed(); }, &exitPopup);
  if (!exitPopup) return;
  // The play button lies right behind the dialog, and would take the taps that miss its buttons.
  exitPopup->SetOpenCallBack([this] { PopupOpened(); });
  menu_actions::wirePulsingButton(exitPopup, "stay_btn", [this] { noButtonClicked(); });
  menu_actions::wirePulsingButton(exitPopup, "exit_btn", [this] { yesButtonClicked(); });
  menu_actions::wirePulsingButton(exitPopup, "rateus_btn", [this] { rateUsNow(); });
  menu_actions::wirePulsingButton(exitPopup, "moregames_btn", [this] { moregamesButtonClicked(); });
}

void WelcomeScreen::noButtonClicked() {
  menu_actions::playClick();
  // The closing callback given to addPopup switches the menu on again.
  exitPopup->CloseWithPresetCallback();
}

void WelcomeScreen::yesButtonClicked() {
  puzzle::playSound(puzzle::SharedFiles::getInstance()->GetCloseBSound());
  Director::getInstance()->quit();
}

void WelcomeScreen::rateUsNow() {
  menu_actions::playClick();
  menu_actions::rateFromMenu("clicked_welcome_backbutton");
}

void WelcomeScreen::rateButtonClicked() {
  // Unlike the exit popup's, this button hands over to the store before it tells analytics.
  BubblesClient::getInstance()->rateUsClicked();
  menu_actions::reportRatingAnswer(menu_actions::kRateCategory, "clicked_welcome");
}

void WelcomeScreen::moregamesButtonClicked() {
  menu_actions::playClick();
  // The ad may be missing, and then the press has no effect beyond the click sound.
  if (const auto ad = menu_actions::fetchMoreGamesAd(false)) menu_actions::showMoreGames(*ad);
}

// Differs from moregamesButtonClicked by one capital letter: this one passes true, plays no click
// and leaves the returned ad unused.
void WelcomeScreen::moreGamesButtonClicked() {
  menu_actions::fetchMoreGamesAd(true);
}

}  // namespace classic
