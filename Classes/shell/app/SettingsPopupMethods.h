#pragma once

#include "Classes/services/online/OnlineRecords.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// Base of the welcome screen and the level map: the settings popup, and the social login and logout with
/// their popups. Answers of the social network go to whichever such screen is showing when they arrive.
class SettingsPopupMethods : public engine::Layer {
 public:
  /// A scene with one plain layer.
  static engine::Scene* createScene();
  static void PreloadCache();

  /// Switches the layer's keys and touch on.
  bool init() override;

  // What each screen supplies.

  /// After a successful login.
  virtual void FacebookReload() = 0;
  virtual void PopupOpened() = 0;
  virtual void PopupClosed() = 0;
  /// Shows the screen's waiting popup, whose opening must call `ConnectToFacebookClickedPartTwo`.
  virtual void openLoadingFaceBookPopUp() = 0;
  virtual void closeLoadingFaceBookPopUp() = 0;
  /// After a logout.
  virtual void removeFbUserDataFromMap() = 0;
  /// The screen's login button, which shows while nobody is logged in.
  virtual void setFacebookVisibility(bool visible) = 0;
  virtual bool getFacebookVisibility() = 0;

  // The settings popup.

  void openSettingsMenuButtonClicked();
  /// Step the settings aside for a popup in front of them, and back.
  void settingsSecondaryPopupOpened();
  void settingsSecondaryPopupClosed();

  // The social account.

  /// Shows the popup that invites the player to connect.
  void connectFcebookButtonClicked();
  /// Leaves the popups that led here and has the screen show its waiting popup; offline, shows an error.
  void ConnectToFacebookClickedPartOne();
  /// Starts the login.
  virtual void ConnectToFacebookClickedPartTwo();
  static void openFaceBookFaildToLoadPopUp();

  // Handlers for a screen to wire to buttons of its own.

  /// Asks before it resets the progress. The screen then hears `onEnterTransitionDidFinish` again.
  void settingsResetDataClicked();
  void howToPlayButtonClicked();
  void settingsFromPopupClicked();
  void settingsPrivacyAndPolicyClicked();
  void settingsToSClicked();
  void ExitYesButtonClicked();
  void ExitNoButtonClicked();
  void ExitMoreGamesButtonClicked();

 protected:
  /// A popup that enters from the left, with the close button "x_btn", added to this layer.
  BasePopUp* addPopup(const std::string& layoutFile, BasePopUp::Callback closeCallback = {},
                      engine::RefPtr<BasePopUp>* ownerSlot = nullptr, int zOrder = BasePopUp::kZOrder);
  /// Wires the account button and its switch. Does nothing while the settings are closed.
  void enableSettingsFacebookButton();
  void settingsFacebookButtonClicked();

  /// Called when the progress has been reset and the shared tables are empty, for the screen to redraw
  /// itself.
  virtual void onProgressReset() {}

  virtual void ExitPopupOpened() {}
  virtual void ExitPopupClosed() {}
  virtual void SettingsAndModesPopupOpened() {}
  virtual void SettingsAndModesPopupClosed() {}

  /// The screen's exit dialog, which the screen builds.
  engine::RefPtr<BasePopUp> exitPopup;
  /// A popup that `settingsFromPopupClicked` closes on its way to the settings.
  engine::RefPtr<BasePopUp> returnPopup;

 private:
  /// Null when the screen that is showing is of another kind.
  static SettingsPopupMethods* getShownScreen();
  static void handleLoginAnswer(fbEErrorCode code);
  static void handleLogoutAnswer(fbEErrorCode code);

  void SettingsPopupOpened();
  void SettingsPopupClosed();
  void closeSettings();
  void setSettingsInputEnabled(bool enabled);
  void settingsSoundButtonClicked();
  void settingsMusicButtonClicked();
  void settingsNotificationsOnOffClicked();
  void settingsRefreshSoundButtonImage();
  void settingsRefreshMusicButtonImage();
  void settingsRefreshFacebookButtonImage();
  void SetNotificationsButtonText();

  void FacebookPopupOpened();
  void FacebookPopupClosed();
  void toggleSocialAccount();
  void showLogoutFailed();
  BasePopUp* createNoInternetPopup();
  void CreateFaceBookFaildToLoadPopup();
  void FaceBookFaildPopUpTryAgainClicked();
  void closeFaceBookFaildToLoadPopUp();

  void YesButtonClicked();
  void NoButtonClicked();
  void resetProgress();

  // These three exist only while they are queued or shown.
  engine::RefPtr<BasePopUp> settingsPopup;
  engine::RefPtr<BasePopUp> connectPopup;
  engine::RefPtr<BasePopUp> resetPopup;

  engine::RefPtr<BasePopUp> connectionFailedPopup;
  engine::RefPtr<BasePopUp> howToPlayPopup;
  bool settingsOpen = false;
};
