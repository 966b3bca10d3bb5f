#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/services/bridges/IVideoAdsObserver.h"
#include "Classes/services/online/OnlineRecords.h"
#include "Classes/shell/app/SettingsPopupMethods.h"
#include "Classes/shell/map/GiftPopup.h"
#include "Classes/shell/wallet/ICoinsCountChanged.h"
#include "Classes/shell/wallet/ICountChanged.h"
#include "engine/ui/ScrollView.h"

class ILazyNode;
class LevelInitializer;

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

namespace puzzle {

class DefaultBubbleMenuItem;
class FriendsScores;
class MapTopMenu;

/// The trail of levels. One is made and set up while the welcome screen loads; it lives for the rest of the
/// run and joins a new scene on every visit. Leaving a scene stops all its actions, so `onEnter` restarts
/// them.
///
/// A level's index is its number less 1. Plain pointers to nodes are descendants that stay for good.
class LevelsMapLayer : public SettingsPopupMethods,
                       public engine::ScrollViewDelegate,
                       public ICountChanged,
                       public ICoinsCountChanged,
                       public IVideoAdsObserver {
 public:
  using CreatedCallback = std::function<void(engine::Ref* layer)>;

  /// Empty until `setScene`, at whose end `createdCallback` runs.
  static LevelsMapLayer* create(CreatedCallback createdCallback = {});
  static engine::Scene* createScene(CreatedCallback createdCallback = {});
  static void PreloadCache();

  LevelsMapLayer();
  ~LevelsMapLayer() override;
  void setScene() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float seconds) override;
  void onKeyReleased(engine::Key key) override;

  // For the level screen, on its way back here.

  /// Makes `level` current and offers it in the pre-level popup.
  void OpenPreLevelCommon(int level);
  void closeStartPopUp();
  void ShowMenu();
  void HideMenu();
  /// Brings buttons, stars, coins, marker and aura up to date with the progress.
  void mapReturned();
  /// Brings the buttons, the stars, the marker and the coins up to date.
  void showProgress();
  /// Opens a level's button and adds its stars. An index that the map does not have is ignored.
  void UpdateMenuItemForLevel(int index);

  /// Null for an index that the map does not have.
  DefaultBubbleMenuItem* GetLevelButton(int index) const;
  /// Puts that height of the trail as near the middle of the window as the map's ends allow.
  void ScrollToHeight(float y);

  // What the popup queue, the settings and the services tell it.

  void PopupOpened() override;
  void PopupClosed() override;
  void FacebookReload() override;
  void openLoadingFaceBookPopUp() override;
  void closeLoadingFaceBookPopUp() override;
  void removeFbUserDataFromMap() override;
  void setFacebookVisibility(bool visible) override;
  bool getFacebookVisibility() override;
  void FacebookLoginClicked();
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void OnCoinsCountChanged(Wallet* wallet, const int& count) override;
  void OnCountChanged(Boost*, int) override {}
  void VideoAdCompleted(const char* placement, bool skipped) override;

  // Ready for buttons that no layout has at present.

  void InfoClicked();
  void ShowVideoClicked();
  void PreBoostClicked() {}
  void LevelPopupOpened() { PopupOpened(); }
  void BackClicked();
  void whatsNewPlayClicked();
  void InviteFriendsClicked();
  void QuestsPressed() {}
  void RateStarPressed(const engine::Node* sender);
  void RateButtonPressed();
  void RatingPopupOpened() {}
  void openAllowNotificationPopUp();
  /// `onClosed` runs when the player has taken the gift.
  void OpenBoostUnlockPopup(const PopupGift& gift, std::function<void()> onClosed,
                            const GiftAmounts& amounts);
  /// Presents the coins that lie on that level, if any do, and then offers the current level.
  void findCoinsOnMap(int coinLevelFound);
  void HatMoved();
  /// Found coins go straight to the wallet: none flies, so the count is 0.
  static int DoCoinAnimation() { return 0; }
  /// The activity sign blinks while the count is above 0.
  void IncreasePendingRequests();
  void DecreasePendingRequests(bool all);
  /// The trail's height in pixels of its picture, less `y`.
  int GetReversedY(int y) const;
  static std::string GetLevelButtonSprite(int level);

 protected:
  void onProgressReset() override;

 private:
  static constexpr int kPageCount = 29;
  static constexpr int kLevelsPerPage = 14;

  struct Page {
    engine::Rect rect;
    /// A child of the container only while it is in sight.
    engine::RefPtr<engine::Node> node;
    engine::Menu* menu = nullptr;
  };

  // Set-up and visits: LevelsMapLayer.cpp.
  void CreateTopMenu();
  void setUpConnectionIndicators(float scale);
  void scheduleTimers();
  void updateNetworkConnection();
  void ReplayPopupClosed() { setMapInputEnabled(true); }
  void setMapInputEnabled(bool enabled);
  bool showVideoErrorIfOffline(std::function<void()> onOpening, std::function<void()> onClosed);

  // The scrolling pages: LevelsMapLayerPages.cpp.
  void setMapScrollView();
  void addBackground();
  void FillLevelsPlaceDictionary(float scale);
  void createPages();
  void addPageImages(engine::Size imageSize);
  void addComingSoonClouds();
  void addToPage(DefaultBubbleMenuItem* button);
  /// The part of the container that is in sight, or nearly.
  engine::Rect getViewRect() const;
  void updateActiveNodes();

  // What lies on the trail: LevelsMapLayerTrail.cpp.
  void setUpLevelButtons(float scale);
  DefaultBubbleMenuItem* GetMenuItemForLevel(int index, bool open, float scale);
  void setButtonOpen(int index, bool open);
  void repositionStars(int index);
  static int getCorrectPointsIndex(int index) { return index % kLevelsPerPage; }
  engine::Vec2 getButtonTopLeft(int index) const;
  void setLevelAura();
  engine::Vec2 GetHatPos(int index) const;
  void SetHatPos(int index);
  void setUpHatWithBear(float scale);
  void updateCoinsOnMap();
  void restartTrailAnimations();

  // The road to a level: LevelsMapLayerPreLevel.cpp.
  void CreatePrelevelPopup();
  void LevelClicked(const engine::Node* sender);
  void fillPrelevelPopup(int level);
  /// The layout states the goal itself, as all the map's levels share it.
  void SetTarget(BasePopUp*, const LevelInitializer*) {}
  void showFriendsOrConnectButton(int level);
  void PlayLevelClicked();
  void EnterLevelCommon();
  void SecondaryPopUpOpened();
  void SecondaryPopUpClosed();

  // The daily bonus: LevelsMapLayerDailyBonus.cpp.
  void setDailyBonus();
  void DailyPopupOpen();
  void CreateDailyPopup();
  void updateDailyTimers();
  void offerDailyVideo();
  void collectButtonClicked();
  void watchButtonClicked();
  void celebrateDailyGift(int slot);
  void xButtonClicked();

  // The social network: LevelsMapLayerSocial.cpp.
  void CreateFaceBookLoadingPopup();
  virtual void loadingFaceBookPopupOpend() { ConnectToFacebookClickedPartTwo(); }
  void LoadUserLevels();
  void MergeServerProgress(const buSMyLevelsData& server, fbEErrorCode code);
  void failSync();
  void ReloadMap();
  void showPeople();
  void LoadUserPicture();
  void LoadFriendsLevels();
  void removeFriendsOnLevels();
  void addFriendsToPage(const Page& page);
  bool isShowing() const;

  // The small popups: LevelsMapLayerPrompts.cpp.
  void openExitPopup();
  void createExitPopup();
  void noButtonClicked();
  void yesButtonClicked();
  /// `source` tells analytics which of the two rate buttons it was.
  static void rateUsNow(const char* source);
  void moregamesButtonClicked();
  void GooglePlayServicesClicked();
  void AchievementsPressed();
  void LeaderBoardPressed();
  void CreateAllowNotificationPopup();
  void closeAllowNotificationPopUp();
  void openAllowNotificationIOSWindow() { closeAllowNotificationPopUp(); }

  CreatedCallback createdCallback;
  bool setUpDone = false;
  bool popupOpen = false;

  MapTopMenu* topMenu = nullptr;
  /// In frame time.
  double lastScrollTime = 0;
  bool menuHiddenByScroll = true;
  engine::Sprite* activitySign = nullptr;
  engine::Sprite* offlineSign = nullptr;
  int pendingRequests = 0;

  engine::ScrollView* mapScrollView = nullptr;
  engine::Node* mapContainer = nullptr;
  /// Points to a pixel of the trail's picture: the scale of everything on the map.
  float mapScale = 1;
  float pageHeight = 0;
  std::vector<Page> pages;
  std::vector<ILazyNode*> lazyPages;
  /// The buttons' top-left corners, from the top-left corner of their page, y pointing down.
  std::array<engine::Vec2, kLevelsPerPage> levelPoints;
  std::vector<DefaultBubbleMenuItem*> levelButtons;
  float buttonWidth = 0;
  engine::Node* starBatch = nullptr;
  /// By level index.
  std::vector<int> starsShown;
  std::map<int, engine::RefPtr<engine::Sprite>> coinSprites;
  engine::Sprite* auraSprite = nullptr;
  engine::Sprite* hatSprite = nullptr;
  /// By level number.
  std::map<int, std::vector<buSFriendsLevels>> friendsOnLevels;

  engine::RefPtr<BasePopUp> prelevelPopup;
  FriendsScores* friendsPanel = nullptr;
  std::unique_ptr<LevelInitializer> selectedLevel;
  engine::RefPtr<BasePopUp> socialLoadingPopup;
  engine::RefPtr<engine::Node> dailyParticle;
  bool dailyPopupShowing = false;
  // These exist only while they are queued or shown.
  engine::RefPtr<BasePopUp> dailyPopup;
  engine::RefPtr<BasePopUp> servicesPopup;
  engine::RefPtr<BasePopUp> allowNotificationsPopup;
  engine::RefPtr<BasePopUp> ratingPopup;
  engine::RefPtr<BasePopUp> whatsNewPopup;
};

}  // namespace puzzle
