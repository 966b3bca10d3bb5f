/*
 * Runs the popup that stands between the map and a level. A tap on a level button moves the
 * marker, makes that level current and fills the popup, which is built once and refilled for each
 * opening. Playing spends the picked boosts, moves the popup aside and replaces the scene with the
 * level's. The info popup uses the same pair of methods to move the start popup aside and bring it
 * back.
 */
#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"
#include "Classes/gameplay/screen/popups/FriendsScores.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/services/bridges/Achievements.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/map/GoalInfo.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/wallet/CoinProducts.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kPrelevelPopupTag = 123123;
constexpr int kInfoPopupTag = 3020;
constexpr int kFriendsZ = 4;
constexpr const char* kGoButton = "go_btn";
constexpr const char* kConnectButton = "connect_btn";

int currentLevel() {
  return LevelsFactory::getInstance()->GetCurrentLevel();
}

void spendPreLevelBoost(const char* key) {
  // A key that was never written counts as the starting amount. A stock of 3 becomes 2, and one of
  // 0 stays 0 because it is raised to 1 before the subtraction.
  const int stock = Settings::getInstance()->getInt(key, CoinProducts::kStartingPreLevelAmount);
  Settings::getInstance()->setInt(key, std::max(stock, 1) - 1);
}

}  // namespace

// On failure prelevelPopup stays null, and OpenPreLevelCommon then returns before it changes the
// current level.
void LevelsMapLayer::CreatePrelevelPopup() {
  prelevelPopup = BasePopUp::CreateHorizontal(this, "start_game.json", "x_btn", {}, {.addOnOpen = true});
  if (!prelevelPopup) return;
  prelevelPopup->setTag(kPrelevelPopupTag);
  friendsPanel = makeAutoreleased<FriendsScores>(prelevelPopup, FriendsScores::NameStyle::Full);
  // A layout without the shelf still gets the friends panel, placed directly on the popup.
  Node* shelf = ui::find(prelevelPopup, "friends_panel");
  (shelf ? shelf : prelevelPopup.get())->addChild(friendsPanel, kFriendsZ);
  ui::onClick(prelevelPopup, kGoButton, [this] { PlayLevelClicked(); });
  ui::onClick(prelevelPopup, kConnectButton, [this] { FacebookLoginClicked(); });
}

void LevelsMapLayer::LevelClicked(const Node* sender) {
  // A button's tag is its level number, counted from 1, while the marker takes an index from 0:
  // level 12 stands at index 11.
  SetHatPos(sender->getTag() - 1);
  OpenPreLevelCommon(sender->getTag());
}

// Handles a popup that is already open as well as a closed one: the open one is centred and
// refilled, and only a closed one is pushed, so the queue does not get it twice.
void LevelsMapLayer::OpenPreLevelCommon(int level) {
  if (!prelevelPopup) return;
  HideMenu();
  // On the way back from a level the popup still stands aside, and the queue has forgotten it.
  if (!isRunning()) closeStartPopUp();
  if (prelevelPopup->IsOpen()) prelevelPopup->setPosition(visibleSize().center());
  // The selected level is read from the factory after the current one is set, so this order must
  // stay.
  LevelsFactory::getInstance()->SetCurrentLevel(level);
  selectedLevel = LevelsFactory::getInstance()->GetSelectedLevel();
  SharedMembers::getInstance()->superAimPicked = false;
  fillPrelevelPopup(currentLevel());
  showFriendsOrConnectButton(currentLevel());
  if (!prelevelPopup->IsOpen()) PopUpManager::getInstance()->Push(ELayersType::Map, prelevelPopup);
  prelevelPopup->setKeyEnabled(true);
}

void LevelsMapLayer::fillPrelevelPopup(int level) {
  // Stars are stored by index from 0. With 2 stars the left and centre ones show and the right one
  // stays hidden.
  const int stars = SharedMembers::getInstance()->GetLevelsStars(level - 1);
  ui::setText(prelevelPopup, "level_txt", format("Level %d", level));
  ui::setVisible(prelevelPopup, "star_full_left", stars > 0);
  ui::setVisible(prelevelPopup, "star_full_center", stars > 1);
  ui::setVisible(prelevelPopup, "star_full_right", stars > 2);
  SetTarget(prelevelPopup, selectedLevel.get());
  // Without level data the popup shows 0 moves, and PlayLevelClicked refuses to start.
  ui::setNumber(prelevelPopup, "mission_font", selectedLevel ? selectedLevel->moves : 0);
  // PlayLevelClicked and FacebookLoginClicked switch this button off, so each filling has to
  // switch it on again.
  ui::setTouchEnabled(prelevelPopup, kGoButton, true);
}

void LevelsMapLayer::showFriendsOrConnectButton(int level) {
  // The panel is emptied before the login status is asked for, so the previous level's friends do
  // not show while the answer is awaited.
  friendsPanel->clear();
  ui::setTouchEnabled(prelevelPopup, kConnectButton, true);
  BubblesClient::getInstance()->fbIsLoggedIn([this, level](fbELoginStatus status) {
    if (status == fbELoginStatus::LoggedIn)
      return friendsPanel->load(level, FriendsScores::Recount::OnAnswer);
    friendsPanel->offerLogin();
  });
}

void LevelsMapLayer::PlayLevelClicked() {
  if (dailyPopupShowing || !selectedLevel) return;
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  if (SharedMembers::getInstance()->superAimPicked) spendPreLevelBoost(CoinProducts::kSuperAimAmountKey);
  if (SharedMembers::getInstance()->superSwapPicked) spendPreLevelBoost(CoinProducts::kSuperSwapAmountKey);
  // With both buttons off, a second tap while the scenes change can neither spend the boosts again
  // nor start a login.
  ui::setTouchEnabled(prelevelPopup, kGoButton, false);
  ui::setTouchEnabled(prelevelPopup, kConnectButton, false);
  EnterLevelCommon();
}

void LevelsMapLayer::EnterLevelCommon() {
  // Leaves the popup moved aside while the level is played; OpenPreLevelCommon dismisses it on the
  // way back.
  SecondaryPopUpOpened();
  Achievements::getInstance()->initLevel();
  Analytics::getInstance()->trackScreen(format("Level %d", currentLevel()));
  Scene* scene = LionTutorialLevelLayer::createScene({}, this);
  Analytics::getInstance()->trackScreen(format("level_%d", currentLevel()));
  scene->setScene();
  Director::getInstance()->replaceScene(transition::moveIn(0.2f, scene, transition::Edge::Right));
}

void LevelsMapLayer::closeStartPopUp() {
  if (!prelevelPopup) return;
  prelevelPopup->Dismiss();
  // With the popup gone, the map handles keys again; SecondaryPopUpClosed does the opposite,
  // because there the start popup is back in front.
  setKeyEnabled(true);
}

// Paired with SecondaryPopUpClosed: touches go off here and come back on there, so the start popup
// does not react while it stands aside.
void LevelsMapLayer::SecondaryPopUpOpened() {
  prelevelPopup->setTouchEnabled(false);
  prelevelPopup->MoveForSecondaryPopupOpen();
}

void LevelsMapLayer::SecondaryPopUpClosed() {
  prelevelPopup->setTouchEnabled(true);
  setKeyEnabled(false);
  prelevelPopup->MoveBackAfterSecondaryPopupClose();
}

void LevelsMapLayer::InfoClicked() {
  // The tag marks the info popup as present, so a second tap does not stack another. It is free
  // again once the popup is removed on closing.
  if (getChildByTag(kInfoPopupTag) || !selectedLevel) return;
  // Set before the popup is created, so that textures loaded for it can use 16 bits a pixel. The
  // next scroll sets the default back to RGBA8888.
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGB5A1);
  BasePopUp* popup =
      BasePopUp::CreateVertical(this, "popup_beforelevel_target.json", "close_button",
                                [this] { SecondaryPopUpClosed(); }, {.removeWhenClosed = true});
  if (!popup) return;
  SetInfoPopup(popup, *selectedLevel);
  addChild(popup, BasePopUp::kZOrder, kInfoPopupTag);
  popup->OpenSecondary([this] { SecondaryPopUpOpened(); });
  Analytics::getInstance()->trackEvent("clicked", format("info_%d", currentLevel()), "");
}

void LevelsMapLayer::ShowVideoClicked() {
  if (showVideoErrorIfOffline([this] { PopupOpened(); }, [this] { PopupClosed(); })) return;
  // The map registers as observer before the video is shown, and only when the offline check has
  // not already put up an error.
  VideoAds::getInstance()->AddObserver(this);
  VideoAds::getInstance()->Show();
}

}  // namespace puzzle
