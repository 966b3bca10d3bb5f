/*
 * Runs the settings popup and the handlers that screens wire to their own buttons. Opening goes in
 * two stages: openSettingsMenuButtonClicked builds and queues the popup, and SettingsPopupOpened
 * shows the state of the toggles and gives them their handlers. Each toggle changes a shared
 * setting and then refreshes its focus. A popup in front, such as the reset question, makes the
 * settings step aside and switches off their input until it closes. `settingsPopup` says that the
 * popup exists, `settingsOpen` that it has finished opening and has not closed since.
 */
#include "Classes/shell/app/SettingsPopupMethods.h"

#include <limits>

#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/CrossPromotionScene.h"
#include "Classes/services/bridges/Notifications.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/app/MenuActions.h"
#include "Classes/shell/app/SavedProgress.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/audio/Audio.h"
#include "engine/host/Deployment.h"
#include "engine/host/Host.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"

using namespace engine;
using puzzle::SharedFiles;
using puzzle::SharedMembers;

namespace {

/// A setting's two buttons do the same. One of them is focused while the setting is off.
struct Toggle {
  // Layout name of the widget that shows the state by its focus, except for notifications, where
  // the companion does.
  const char* button;
  const char* companion;
};

constexpr Toggle kSound{"sound_btn", "switch_1"};
constexpr Toggle kMusic{"music_btn", "switch"};
constexpr Toggle kSocial{"facebook_st_btn", "switch_3"};
constexpr Toggle kNotifications{"notifications_btn", "switch_2"};
constexpr Toggle kToggles[] = {kSound, kMusic, kSocial, kNotifications};

constexpr int kSocialButtonTag = 232323;
constexpr int kHowToPlayZOrder = 105;

// Either widget can be clicked, so both need the handler.
void wire(BasePopUp* popup, Toggle toggle, const std::function<void()>& handler) {
  ui::onClick(popup, toggle.button, handler);
  ui::onClick(popup, toggle.companion, handler);
}

void playSlideSound() {
  puzzle::playSound(SharedFiles::getInstance()->GetSlidBSound());
}

// An empty address opens nothing, so a deployment without such a page leaves its button without
// effect.
void openPage(const std::string& address) {
  if (!address.empty()) Host::getInstance()->openLink(address);
}

}  // namespace

Scene* SettingsPopupMethods::createScene() {
  return Scene::createWith(Layer::create());
}

void SettingsPopupMethods::PreloadCache() {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SharedFiles::getInstance()->GetBubblesPlist());
}

bool SettingsPopupMethods::init() {
  setKeyEnabled(true);
  setTouchEnabled(true);
  return Layer::init();
}

// The popup is handed `ownerSlot`, the field that holds it. No method here clears those fields by
// hand. Popups made without a slot, such as the help, stay in their field and are used again.
BasePopUp* SettingsPopupMethods::addPopup(const std::string& layoutFile, BasePopUp::Callback closeCallback,
                                          RefPtr<BasePopUp>* ownerSlot, int zOrder) {
  BasePopUp* popup = BasePopUp::CreateHorizontal(this, layoutFile, "x_btn", std::move(closeCallback),
                                                 {.ownerSlot = ownerSlot});
  addChild(popup, zOrder);
  return popup;
}

// The settings popup.

void SettingsPopupMethods::openSettingsMenuButtonClicked() {
  // Covers a popup that is still queued as well as one on screen, so repeated clicks do not build
  // a second.
  if (settingsPopup) return;
  // Has to be set before the layout loads, because it applies to textures created afterwards. It
  // is not set back here.
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  settingsPopup = addPopup(
      "settings.json", [this] { SettingsPopupClosed(); }, &settingsPopup);
  if (!settingsPopup) return;

  // The layout's buttons stay still here, unlike those that wirePulsingButton sets up.
  for (const Toggle& toggle : kToggles) {
    ui::setPulse(settingsPopup, toggle.button, false);
    ui::setPulse(settingsPopup, toggle.companion, false);
  }
  if (Widget* button = ui::find(settingsPopup, kSocial.button)) button->setTag(kSocialButtonTag);
  const std::string id = BubblesClient::getInstance()->getCustomerIdentifier();
  ui::setText(settingsPopup, "user_id", "ID: " + (id.empty() ? "Undefined" : id));

  // Set before the popup goes to the manager, so that it is in place whenever the popup opens.
  settingsPopup->SetOpenCallBack([this] { SettingsPopupOpened(); });
  PopUpManager::getInstance()->PushToFront(ELayersType::Current, settingsPopup);
}

// The widgets are brought in line with the saved settings before a click can change them. Handlers
// are attached only now, so nothing is toggled while the popup is queued or on its way in.
void SettingsPopupMethods::SettingsPopupOpened() {
  settingsRefreshSoundButtonImage();
  settingsRefreshMusicButtonImage();
  settingsRefreshFacebookButtonImage();
  SetNotificationsButtonText();
  wire(settingsPopup, kSound, [this] { settingsSoundButtonClicked(); });
  wire(settingsPopup, kMusic, [this] { settingsMusicButtonClicked(); });
  wire(settingsPopup, kNotifications, [this] { settingsNotificationsOnOffClicked(); });
  enableSettingsFacebookButton();
  settingsOpen = true;
}

// Kept apart from the other toggles because a screen may call it too, for instance to give the
// account button back after its touch was switched off.
void SettingsPopupMethods::enableSettingsFacebookButton() {
  wire(settingsPopup, kSocial, [this] { settingsFacebookButtonClicked(); });
}

// Runs as the popup's preset close callback. With its touch off, the account button cannot start a
// login or logout from a popup that is closed.
void SettingsPopupMethods::SettingsPopupClosed() {
  ui::setTouchEnabled(settingsPopup, kSocial.button, false);
  settingsOpen = false;
}

void SettingsPopupMethods::closeSettings() {
  if (settingsPopup) settingsPopup->CloseWithPresetCallback();
}

// Pairs with settingsSecondaryPopupClosed: without that call the settings would stay aside and the
// layer's keys off.
void SettingsPopupMethods::settingsSecondaryPopupOpened() {
  if (settingsPopup) settingsPopup->MoveForSecondaryPopupOpen();
  setSettingsInputEnabled(false);
}

void SettingsPopupMethods::settingsSecondaryPopupClosed() {
  if (settingsPopup) settingsPopup->MoveBackAfterSecondaryPopupClose();
  setSettingsInputEnabled(true);
}

// The layer's keys follow even when there is no settings popup.
void SettingsPopupMethods::setSettingsInputEnabled(bool enabled) {
  if (settingsPopup) settingsPopup->setTouchEnabled(enabled);
  setKeyEnabled(enabled);
}

// The toggles.

void SettingsPopupMethods::settingsSoundButtonClicked() {
  SharedMembers* shared = SharedMembers::getInstance();
  // Flipped before the sound is played, so switching sound on is heard and switching it off is
  // silent.
  shared->SetIfSound(!shared->GetIfSound());
  playSlideSound();
  settingsRefreshSoundButtonImage();
}

void SettingsPopupMethods::settingsMusicButtonClicked() {
  playSlideSound();
  SharedMembers* shared = SharedMembers::getInstance();
  Audio* audio = Audio::getInstance();
  shared->SetIfMusic(!shared->GetIfMusic());
  if (!shared->GetIfMusic()) {
    audio->stopMusic();
  } else if (!audio->isMusicPlaying()) {
    audio->playMusic(SharedFiles::getInstance()->GetMainBackgroundMusic());
  }
  settingsRefreshMusicButtonImage();
}

void SettingsPopupMethods::settingsNotificationsOnOffClicked() {
  playSlideSound();
  Notifications* notifications = Notifications::getInstance();
  notifications->SetNotificationsStatus(!notifications->GetNotificationsStatus());
  SetNotificationsButtonText();
}

void SettingsPopupMethods::settingsFacebookButtonClicked() {
  playSlideSound();
  toggleSocialAccount();
}

void SettingsPopupMethods::settingsRefreshSoundButtonImage() {
  ui::setFocused(settingsPopup, kSound.button, !SharedMembers::getInstance()->GetIfSound());
}

void SettingsPopupMethods::settingsRefreshMusicButtonImage() {
  ui::setFocused(settingsPopup, kMusic.button, !SharedMembers::getInstance()->GetIfMusic());
}

// The screen's login button shows while nobody is logged in, so its visibility stands for "off"
// here.
void SettingsPopupMethods::settingsRefreshFacebookButtonImage() {
  ui::setFocused(settingsPopup, kSocial.button, getFacebookVisibility());
}

// Sets no text: it focuses the switch, not the button, while notifications are off.
void SettingsPopupMethods::SetNotificationsButtonText() {
  ui::setFocused(settingsPopup, kNotifications.companion,
                 !Notifications::getInstance()->GetNotificationsStatus());
}

// Resetting the progress.

void SettingsPopupMethods::settingsResetDataClicked() {
  // Built on first use and opened directly, not through the popup manager, since it belongs in
  // front of the settings. The settings step aside right after.
  if (!resetPopup) {
    resetPopup = BasePopUp::CreateVertical(this, "popup_resetconfirm.json", "close_btn",
                                           [this] { NoButtonClicked(); }, {.ownerSlot = &resetPopup});
    if (!resetPopup) return;
    ui::onClick(resetPopup, "yes_btn", [this] { YesButtonClicked(); });
    ui::onClick(resetPopup, "no_btn", [this] { NoButtonClicked(); });
    addChild(resetPopup, BasePopUp::kZOrder);
  }
  resetPopup->OpenSecondary();
  settingsSecondaryPopupOpened();
}

// Serves as the "no" button, the close button and the first step of "yes". The settings get their
// place and input back once the question has closed. They are closed as well, but only if they had
// finished opening.
void SettingsPopupMethods::NoButtonClicked() {
  if (resetPopup) resetPopup->Close([this] { settingsSecondaryPopupClosed(); });
  if (settingsOpen) closeSettings();
}

// The order matters: the popups are told to close, the data is reset, and only then does the
// screen redraw, so that it reads the emptied tables. The last call has the screen go through its
// arrival again.
void SettingsPopupMethods::YesButtonClicked() {
  puzzle::playSound(SharedFiles::getInstance()->GetCloseBSound());
  NoButtonClicked();
  resetProgress();
  onProgressReset();
  onEnterTransitionDidFinish();
}

// No level's result is erased one by one here: the reset count goes up, and the shared tables are
// then filled anew from the store.
void SettingsPopupMethods::resetProgress() {
  FBUserDefault* store = FBUserDefault::getInstance();
  // Counts up by one and wraps from the largest int to 1, so it neither overflows nor returns to
  // 0: 4 becomes 5, and the maximum becomes 0 + 1.
  const int resets = store->getResetCount() % std::numeric_limits<int>::max() + 1;
  store->setResetCount(resets);
  // Results that still wait to be merged would bring the old progress back at the next launch.
  store->setLevelStarsAndScores("");
  Settings::getInstance()->setInt("last_level_found_coins", 0);
  SharedMembers::getInstance()->lastStarsShown = -1;
  // Comes after the changes to the store, because it reads the tables from there.
  progress::InitUserLevelsStructures();

  BubblesClient* client = BubblesClient::getInstance();
  // The backend hears of the reset only if a user is stored and there is a connection; otherwise
  // the reset stays local for now.
  if (!store->getUser().empty() && client->buHasInternetConnection()) {
    client->buUpdateServerData({}, resets, 0, {}, false);
  }
}

// Help, links and the exit dialog.

void SettingsPopupMethods::howToPlayButtonClicked() {
  // Built once and kept, so later clicks only queue it again.
  if (!howToPlayPopup) howToPlayPopup = addPopup("how_to_play.json", {}, nullptr, kHowToPlayZOrder);
  PopUpManager::getInstance()->Push(ELayersType::Map, howToPlayPopup);
}

// The popup that led here is closed first, so that it does not stay in front of the settings.
void SettingsPopupMethods::settingsFromPopupClicked() {
  menu_actions::playClick();
  if (returnPopup) returnPopup->Close();
  openSettingsMenuButtonClicked();
}

void SettingsPopupMethods::settingsPrivacyAndPolicyClicked() {
  openPage(Deployment::getInstance()->privacyUrl);
}

void SettingsPopupMethods::settingsToSClicked() {
  openPage(Deployment::getInstance()->termsUrl);
}

void SettingsPopupMethods::ExitYesButtonClicked() {
  // Has to be set before quitting, while the game still runs.
  Notifications::getInstance()->SetLifeNotification();
  Director::getInstance()->quit();
}

// ExitPopupClosed is the screen's hook, and runs through the close callback, not at the click.
void SettingsPopupMethods::ExitNoButtonClicked() {
  if (exitPopup) exitPopup->Close([this] { ExitPopupClosed(); });
}

// Without an advertisement the click does nothing, and the exit dialog stays as it is. The title
// is text here, so a font and a colour are passed where showMoreGames passes a picture.
void SettingsPopupMethods::ExitMoreGamesButtonClicked() {
  const auto ad = menu_actions::fetchMoreGamesAd(false);
  if (!ad) return;
  CrossPromotionScene::Open(
      ECPSceneMode::TitleText, Sprite::create("bg1.png"), Sprite::create("screenBeforeLevel_x.png"), *ad,
      SharedFiles::getInstance()->GetComboFont(), puzzle::SharedConstants::getInstance()->GetScoreColor());
}
