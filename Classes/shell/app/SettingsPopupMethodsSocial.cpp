// Logging in to the social network and out of it, from the settings and from the connect popup.

#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/MenuActions.h"
#include "Classes/shell/app/SettingsPopupMethods.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLabel.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace {

constexpr const char* kConnectButton = "fb_btn";
// Both ends are included, which makes five labels.
constexpr int kFirstBenefitTag = 6000;
constexpr int kLastBenefitTag = 6004;
constexpr int kConnectionFailedZOrder = 200;

/// The lines that say what connecting is good for are set large and scaled down.
void sizeBenefitLabels(BasePopUp* popup) {
  for (int tag = kFirstBenefitTag; tag <= kLastBenefitTag; ++tag) {
    // A tag that is missing, or belongs to another kind of node, is passed over.
    if (auto* label = dynamic_cast<LayoutLabel*>(popup->getChildByTag(tag))) {
      // 215 scaled by 0.2 looks like size 43.
      label->setFontSize(215);
      label->setScale(0.2f);
    }
  }
}

bool isOnline() {
  return BubblesClient::getInstance()->buHasInternetConnection();
}

}  // namespace

// Looked up when an answer arrives, not when the request is made, because the player may have
// changed screens in between. That is why the answer handlers are static and hold no pointer to a
// screen.
SettingsPopupMethods* SettingsPopupMethods::getShownScreen() {
  return Director::getInstance()->getRunningLayer<SettingsPopupMethods>();
}

BasePopUp* SettingsPopupMethods::createNoInternetPopup() {
  return ErrorPopup::Create(this, "Failed to connect", "No internet connection");
}

// The login button's visibility decides the direction: visible means nobody is logged in, so a
// click logs in; hidden means a click logs out.
void SettingsPopupMethods::toggleSocialAccount() {
  if (!isOnline()) {
    PopUpManager::getInstance()->PushImmediately(ELayersType::Current, createNoInternetPopup());
    if (!getFacebookVisibility()) setFacebookVisibility(true);
    return;
  }
  // The client gives the input back with its answer.
  BubblesClient::getInstance()->SetRunningSceneEnabled(false);
  if (getFacebookVisibility()) return ConnectToFacebookClickedPartOne();
  // Shown ahead of the answer. If the logout fails, showLogoutFailed hides it again.
  setFacebookVisibility(true);
  BubblesClient::getInstance()->fbLogout(handleLogoutAnswer);
}

// The invitation to connect.

void SettingsPopupMethods::connectFcebookButtonClicked() {
  // An invitation already queued or shown is enough.
  if (connectPopup) return;
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  connectPopup = addPopup(
      "connect_fb.json", [this] { FacebookPopupClosed(); }, &connectPopup);
  if (!connectPopup) return;
  sizeBenefitLabels(connectPopup);
  ui::setPulse(connectPopup, kConnectButton, false);
  connectPopup->SetOpenCallBack([this] { FacebookPopupOpened(); });
  PopUpManager::getInstance()->PushImmediately(ELayersType::Map, connectPopup);
  setKeyEnabled(false);
}

// The connect button gets its handler only once the popup is open, so a login cannot start while
// it is still queued.
void SettingsPopupMethods::FacebookPopupOpened() {
  ui::onClick(connectPopup, kConnectButton, [this] { ConnectToFacebookClickedPartOne(); });
  setKeyEnabled(false);
}

// Stops a late click on the closing popup from starting another login.
void SettingsPopupMethods::FacebookPopupClosed() {
  ui::setTouchEnabled(connectPopup, kConnectButton, false);
}

// Logging in.

void SettingsPopupMethods::ConnectToFacebookClickedPartOne() {
  // Reached from the settings and from the invitation. The connection is checked here too, because
  // the invitation does not pass through toggleSocialAccount. The login itself starts later, when
  // the screen's waiting popup opens and calls ConnectToFacebookClickedPartTwo.
  menu_actions::playClick();
  closeSettings();
  // Offline too, or the error would wait behind it unseen.
  if (connectPopup) connectPopup->CloseWithPresetCallback();
  if (!isOnline())
    return PopUpManager::getInstance()->PushToFront(ELayersType::Current, createNoInternetPopup());
  openLoadingFaceBookPopUp();
}

void SettingsPopupMethods::ConnectToFacebookClickedPartTwo() {
  // Hides the login button before the answer is known, so until then the state reads as logged in.
  setFacebookVisibility(false);
  BubblesClient::getInstance()->SetRunningSceneEnabled(false);
  BubblesClient::getInstance()->fbLoginWrapper(BubblesClient::kLoginPermissions, handleLoginAnswer);
}

void SettingsPopupMethods::handleLoginAnswer(fbEErrorCode code) {
  SettingsPopupMethods* screen = getShownScreen();
  if (!screen) return;
  // Any code other than Failure counts as a login.
  if (code != fbEErrorCode::Failure) return screen->FacebookReload();
  // The error is queued before the waiting popup closes, so it is already in line when that one
  // goes.
  openFaceBookFaildToLoadPopUp();
  screen->closeLoadingFaceBookPopUp();
}

// A login that failed.

void SettingsPopupMethods::openFaceBookFaildToLoadPopUp() {
  SettingsPopupMethods* screen = getShownScreen();
  if (!screen) return;
  if (!screen->connectionFailedPopup) screen->CreateFaceBookFaildToLoadPopup();
  BasePopUp* popup = screen->connectionFailedPopup;
  // The popup is kept between failures, so it must not be queued again while it is still open.
  if (popup && !popup->IsOpen()) PopUpManager::getInstance()->PushToFront(ELayersType::Current, popup);
}

void SettingsPopupMethods::CreateFaceBookFaildToLoadPopup() {
  connectionFailedPopup = addPopup("connect_failed.json", {}, nullptr, kConnectionFailedZOrder);
  if (!connectionFailedPopup) return;
  connectionFailedPopup->setTag(BasePopUp::kConnectionFailedTag);
  ui::onClick(connectionFailedPopup, "try_again_btn", [this] { FaceBookFaildPopUpTryAgainClicked(); });
  // Closing means more than leaving here, so the button gets a handler that also logs out.
  ui::onClick(connectionFailedPopup, "x_btn", [this] { closeFaceBookFaildToLoadPopUp(); });
}

void SettingsPopupMethods::FaceBookFaildPopUpTryAgainClicked() {
  // Opening the waiting popup is what starts the login again, through
  // ConnectToFacebookClickedPartTwo.
  openLoadingFaceBookPopUp();
  connectionFailedPopup->CloseWithPresetCallback();
}

/// Giving up logs out, which clears a login that got half-way.
void SettingsPopupMethods::closeFaceBookFaildToLoadPopUp() {
  connectionFailedPopup->CloseWithPresetCallback();
  // Makes toggleSocialAccount take the logout branch; with the button visible, the next call would
  // start another login.
  setFacebookVisibility(false);
  settingsFacebookButtonClicked();
}

// Logging out.

void SettingsPopupMethods::handleLogoutAnswer(fbEErrorCode code) {
  SettingsPopupMethods* screen = getShownScreen();
  if (!screen || !screen->settingsPopup) return;
  // The failure path moves the settings popup and restores its button, so it relies on the check
  // above.
  if (code == fbEErrorCode::Failure) return screen->showLogoutFailed();
  screen->removeFbUserDataFromMap();
  screen->closeSettings();
}

void SettingsPopupMethods::showLogoutFailed() {
  ErrorPopup* error = ErrorPopup::Create(this, "Facebook Error", "Error while logging out. Please try again",
                                         [this] { settingsSecondaryPopupClosed(); });
  // The settings step aside once the error has opened and come back when it closes, through the
  // callback given at creation.
  if (error) error->Open([this] { settingsSecondaryPopupOpened(); });
  // The player is still logged in, so this takes back what toggleSocialAccount showed too early.
  setFacebookVisibility(false);
  if (Widget* button = ui::find(settingsPopup, "facebook_st_btn")) {
    button->setEnabled(true);
    button->runAction(act::fadeIn(0.5f));
  }
}
