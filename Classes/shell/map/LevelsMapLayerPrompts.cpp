#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/AchievementsClient.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotionScene.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kRatedKey = "isRated";

void wirePulsing(BasePopUp* popup, const char* name, std::function<void()> handler) {
  ui::onClick(popup, name, std::move(handler));
  ui::setPulse(popup, name, true);
}

void close(BasePopUp* popup) {
  if (popup) popup->CloseWithPresetCallback();
}

void playButtonSound() {
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
}

}  // namespace

void LevelsMapLayer::openExitPopup() {
  if (!exitPopup) createExitPopup();
  const bool offerRating = SharedMembers::getInstance()->GetDidLastWin();
  ui::setAvailable(exitPopup, "rateus_btn", offerRating);
  ui::setVisible(exitPopup, "rateus_txt", offerRating);
  PopUpManager::getInstance()->Push(ELayersType::Map, exitPopup);
}

void LevelsMapLayer::createExitPopup() {
  exitPopup = addPopup("exit_game.json", {}, &exitPopup);
  wirePulsing(exitPopup, "stay_btn", [this] { noButtonClicked(); });
  wirePulsing(exitPopup, "exit_btn", [this] { yesButtonClicked(); });
  wirePulsing(exitPopup, "rateus_btn", [this] { rateUsNow("clicked_backbutton"); });
  wirePulsing(exitPopup, "moregames_btn", [this] { moregamesButtonClicked(); });
}

void LevelsMapLayer::noButtonClicked() {
  close(exitPopup);
}

void LevelsMapLayer::yesButtonClicked() {
  Director::getInstance()->quit();
}

void LevelsMapLayer::rateUsNow(const char* analyticsAction) {
  constexpr const char* kCategory = "Rate Us In Menu";
  const int level = LevelsFactory::getInstance()->GetCurrentLevel();
  const int launches = Settings::getInstance()->getInt("CurrentSession");
  Analytics::getInstance()->trackEvent(kCategory, analyticsAction, format("level_%d", level), 1);
  Analytics::getInstance()->trackEvent(kCategory, analyticsAction, format("session_%d", launches), 1);
  BubblesClient::getInstance()->rateUsClicked();
}

void LevelsMapLayer::moregamesButtonClicked() {
  CrossPromotion* promotion = CrossPromotion::getInstance();
  const char* unit = CrossPromotion::kMoreGamesUnit;
  SPromotionalAd ad;
  if (!promotion->hasAdForUnit(unit) || !promotion->adForUnit(unit, false, ad)) return;
  // Coming back to the map empties its queue, which would leave the popup standing on a live map.
  if (exitPopup) exitPopup->Dismiss();
  CrossPromotionScene::Open(
      ECPSceneMode::TitlePicture, Sprite::create(SharedFiles::getInstance()->GetMainBackgroundImage()),
      Sprite::create("cross_maingame_x_zmr.png"), ad, "pc_banner_trynewgame.png", {240, 0, 0});
}

void LevelsMapLayer::GooglePlayServicesClicked() {
  if (!servicesPopup) {
    servicesPopup = addPopup("leaderboard.json", {}, &servicesPopup);
    wirePulsing(servicesPopup, "achievements_btn", [this] { AchievementsPressed(); });
    wirePulsing(servicesPopup, "leaderboard_btn", [this] { LeaderBoardPressed(); });
  }
  PopUpManager::getInstance()->Push(ELayersType::Map, servicesPopup);
}

void LevelsMapLayer::AchievementsPressed() {
  playButtonSound();
  classic::AchievementsClient::getInstance()->ShowAchievements();
}

void LevelsMapLayer::LeaderBoardPressed() {
  playButtonSound();
  classic::GameCenter::ShowPuzzleLeaderBoards();
}

void LevelsMapLayer::OpenBoostUnlockPopup(const PopupGift& gift, std::function<void()> onClosed,
                                          const GiftAmounts& amounts) {
  const auto finish = [this, onClosed = std::move(onClosed)] {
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
  enum { kDeclinedTag, kRatedTag };
  if (sender->getTag() == kRatedTag) Settings::getInstance()->setBool(kRatedKey, true);
  if (sender->getTag() == kRatedTag || sender->getTag() == kDeclinedTag) close(ratingPopup);
}

void LevelsMapLayer::RateButtonPressed() {
  BubblesClient::getInstance()->rateUsClicked();
  Settings::getInstance()->setBool(kRatedKey, true);
}

void LevelsMapLayer::CreateAllowNotificationPopup() {
  allowNotificationsPopup = addPopup(
      "allow_notifications.json", [this] { PopupClosed(); }, &allowNotificationsPopup);
  wirePulsing(allowNotificationsPopup, "x_btn", [this] { closeAllowNotificationPopUp(); });
  wirePulsing(allowNotificationsPopup, "no_btn", [this] { closeAllowNotificationPopUp(); });
  wirePulsing(allowNotificationsPopup, "yes_btn", [this] { openAllowNotificationIOSWindow(); });
}

void LevelsMapLayer::openAllowNotificationPopUp() {
  if (!allowNotificationsPopup) CreateAllowNotificationPopup();
  if (allowNotificationsPopup) allowNotificationsPopup->Open([this] { PopupOpened(); });
}

void LevelsMapLayer::closeAllowNotificationPopUp() {
  close(allowNotificationsPopup);
}

void LevelsMapLayer::whatsNewPlayClicked() {
  close(whatsNewPopup);
}

}  // namespace puzzle
