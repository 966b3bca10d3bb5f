#pragma once

#include <deque>
#include <string>

#include "Classes/shell/app/SettingsPopupMethods.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class ProgressBar;
}  // namespace engine

namespace puzzle {
class LevelsMapLayer;
}

namespace classic {

/// The first menu. Behind its logo it loads the player's progress and builds the level map; then it offers an
/// update of the app, if there is one, and its play button.
class WelcomeScreen : public SettingsPopupMethods {
 public:
  /// The one level map of the run, null until the welcome screen has loaded. It is never released.
  static inline puzzle::LevelsMapLayer* initial_map_layer = nullptr;

  /// Without `sync` the screen loads nothing, and play works only if an earlier one made the map.
  static engine::Scene* createScene(bool sync);
  static WelcomeScreen* create(bool sync);
  using SettingsPopupMethods::init;
  virtual bool init(bool sync);

  void onEnter() override;
  void update(float seconds) override;
  void onKeyReleased(engine::Key key) override;

  void FacebookReload() override {}
  void PopupOpened() override;
  void PopupClosed() override;
  void openLoadingFaceBookPopUp() override { ConnectToFacebookClickedPartTwo(); }
  void closeLoadingFaceBookPopUp() override {}
  void removeFbUserDataFromMap() override {}
  void setFacebookVisibility(bool) override { enableSettingsFacebookButton(); }
  bool getFacebookVisibility() override;

  // For menu entries that this screen does not show.

  void DialogOpened() { PopupOpened(); }
  void moreGamesButtonClicked();
  void instractionsButtonClicked() {}
  void highscoreButtonClicked() {}
  static void PreloadCache() {}

 private:
  void addBackground();
  engine::Menu* initMenu(bool sync);
  void createPlayButton();
  void createRateButton();
  void addLoadingLabel();
  void addLogo();
  void make_btns_available();
  void puzzleGameButtonClicked();
  void rateButtonClicked();

  void addSyncDataProgreessBar();
  void loadPuzzleLevelsPartOne();
  void loadLevelsScoreAndStarsToArrays();
  void scheduleMerge();
  void _saveData();
  void increaseSyncDataProgreessBar(int percent);
  void finishMerge();
  void loadPuzzleLevelsPartTwo();

  void offerUpdate(const std::string& link);
  void skipButtonClicked();
  void updateButtonClicked();

  void createExitPopup();
  void noButtonClicked();
  void yesButtonClicked();
  void rateUsNow();
  void moregamesButtonClicked();

  /// The results from the backend that wait to be merged, taken from the back.
  std::deque<std::string> _LevelsScoresAndStars;
  /// Null when no merge was pending.
  engine::RefPtr<engine::ProgressBar> progressBar;
  engine::RefPtr<engine::Menu> menu;
  engine::RefPtr<engine::MenuItem> playButton;
  engine::RefPtr<engine::MenuItem> rateButton;
  engine::RefPtr<engine::Label> loadingLabel;
  engine::RefPtr<BasePopUp> updatePopup;
  std::string updateLink;
};

}  // namespace classic
