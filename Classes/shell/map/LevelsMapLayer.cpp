/*
 * Sets up the level map once and then runs its visits: timers, top menu, network signs, and the
 * locking of input while a popup is open. setScene builds the parts and sets setUpDone, which the
 * enter and input methods check before they touch them. Each onEnter starts the timers and each
 * onExit stops them, as the layer outlives its scenes. Popups, leaving and arriving all go through
 * PopupOpened and PopupClosed, which keep popupOpen, the menu and the map's input in step.
 */
#include "Classes/shell/map/LevelsMapLayer.h"

#include <ctime>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/GooglePlayServices.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/MapTopMenu.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kSignZ = 2;
constexpr int kTopMenuZ = 10;
constexpr double kMenuReturnSeconds = 1;

// Music that is already playing runs on to its end, whichever tune it is. The arrival tune is
// therefore followed by the one that the timer asks for, not cut off by it.
void playUnlessMusicPlays(const char* tune) {
  Audio* audio = Audio::getInstance();
  if (SharedMembers::getInstance()->GetIfMusic() && !audio->isMusicPlaying()) audio->playMusic(tune);
}

void updateBackgroundMusic() {
  playUnlessMusicPlays(SharedFiles::getInstance()->GetMainBackgroundNoMelodyMusic());
}

}  // namespace

LevelsMapLayer* LevelsMapLayer::create(CreatedCallback createdCallback) {
  auto* layer = makeInitialised<LevelsMapLayer>();
  if (layer) layer->createdCallback = std::move(createdCallback);
  return layer;
}

Scene* LevelsMapLayer::createScene(CreatedCallback createdCallback) {
  return Scene::createWith(create(std::move(createdCallback)));
}

void LevelsMapLayer::PreloadCache() {
  const SharedFiles* files = SharedFiles::getInstance();
  // The default is shared with LazyNodeMap::forceLoad, which sets a format without alpha, so it is
  // set here before the sheets load.
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zindle.plist");
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("coin.plist");
  Audio::getInstance()->preloadEffect(files->GetMenuButtonSound());
  Audio::getInstance()->preloadEffect(files->GetLeverPulledSound());
  Audio::getInstance()->preloadMusic(files->GetLosingBackgroundMusic());
  Audio::getInstance()->preloadMusic(files->GetWinningBackgroundMusic());
}

LevelsMapLayer::LevelsMapLayer() = default;

// The layer hands out its plain pointer to both services, so it must withdraw it before it goes.
// The observer may still be registered if a video was started but has not reported its end.
LevelsMapLayer::~LevelsMapLayer() {
  logDebug("destructing LevelsMapLayer S");
  Wallet::getInstance()->RemoveDelegate(this);
  VideoAds::getInstance()->RemoveObserver(this);
  logDebug("destructing LevelsMapLayer E");
}

void LevelsMapLayer::setScene() {
  logDebug("Tavro setScene Start : %d", static_cast<int>(std::clock()));
  // The popup manager keeps these callbacks and may call them after the layer has gone, hence the
  // weak pointer.
  const WeakPtr self(this);
  PopUpManager::getInstance()->SetStartCallbackManager(ELayersType::Map, [self] {
    if (self) self->PopupOpened();
  });
  PopUpManager::getInstance()->SetEndCallbackManager(ELayersType::Map, [self] {
    if (self) self->PopupClosed();
  });
  SharedMembers* shared = SharedMembers::getInstance();
  shared->superAimPicked = shared->superSwapPicked = false;
  shared->popupMargins = {0.12f * visibleSize().width, 100};
  Wallet::getInstance()->AddDelegate(this);

  setMapScrollView();
  setUpHatWithBear(mapScale);
  setLevelAura();
  CreateTopMenu();
  setUpConnectionIndicators(mapScale);
  CreatePrelevelPopup();
  // From here on, onEnter and setMapInputEnabled use the top menu and the scroll view without a
  // null check, so this must stay below the calls that create them.
  setUpDone = true;
  scrollViewDidScroll(nullptr);
  if (createdCallback) {
    createdCallback(this);
    // This keeps update from sliding the menu in; the next PopupClosed lifts it, at the latest
    // when the scene's transition ends.
    popupOpen = true;
  }
  updateCoinsOnMap();
}

void LevelsMapLayer::CreateTopMenu() {
  topMenu = makeAutoreleased<MapTopMenu>(MapTopMenu::Handlers{
      .settings = [this](MenuItem*) { openSettingsMenuButtonClicked(); },
      .social = [this](MenuItem*) { connectFcebookButtonClicked(); },
      .services = [this](MenuItem*) { GooglePlayServicesClicked(); },
      .daily = [this](MenuItem*) { DailyPopupOpen(); },
      .rate = [](MenuItem*) { rateUsNow("clicked_maplayer"); },
  });
  addChild(topMenu, kTopMenuZ);
  topMenu->showCoins(Wallet::getInstance()->GetCoinsCount());
  topMenu->setRateAvailable(SharedMembers::getInstance()->GetDidLastWin() &&
                            BubblesClient::getInstance()->buHasInternetConnection());
  BubblesClient::getInstance()->fbIsLoggedIn([this](fbELoginStatus status) {
    if (status == fbELoginStatus::LoggedIn) topMenu->hideSocialButtonNow();
  });
  if (LevelsFactory::getInstance()->GetGreatestLevel() == 0) HideMenu();
}

// Two signs share one place: one blinks while requests are pending, the other carries a cross and
// shows while there is no connection. The last call sets the right state at once instead of
// waiting for the timer.
void LevelsMapLayer::setUpConnectionIndicators(float scale) {
  const SharedFiles* files = SharedFiles::getInstance();
  activitySign = Sprite::create(files->GetWifiImage());
  activitySign->setScale(scale / 2);
  const Size sign = activitySign->getBoundingBox().size;
  activitySign->setPosition(visibleSize().width - sign.width / 1.5f, 1.1f * sign.height / 2);
  activitySign->setOpacity(0);
  addChild(activitySign, kSignZ);

  offlineSign = Sprite::create(files->GetWifiImage());
  offlineSign->scaleToWidth(visibleSize().width / 7);
  offlineSign->setPosition(activitySign->getPosition());
  addChild(offlineSign, kSignZ);

  Sprite* cross = Sprite::create(files->GetWifiXImage());
  // The cross is a child of the sign, so its width is in the sign's own unscaled units. For a
  // picture 200 wide at scale 0.5, sign.width is 50, and 0.6 * 50 / 0.5 gives 60, which is 0.3 of
  // the picture at any scale.
  cross->scaleToWidth(0.6f * sign.width / scale);
  cross->setAnchorPoint({-0.85f, -1.1f});
  cross->setRotation(5);
  offlineSign->addChild(cross, 1);
  updateNetworkConnection();
}

void LevelsMapLayer::onEnter() {
  PopUpManager::getInstance()->SetCurrentLayer(this, ELayersType::Map);
  SettingsPopupMethods::onEnter();
  if (!setUpDone) return;
  scheduleTimers();
  restartTrailAnimations();
  topMenu->setRateAvailable(SharedMembers::getInstance()->GetDidLastWin());
  setDailyBonus();
}

// onExit removes all of these, so they have to be set again on every visit.
void LevelsMapLayer::scheduleTimers() {
  scheduleUpdate();
  schedule("music", 1, [](float) { updateBackgroundMusic(); });
  schedule("pages", 1, [this](float) { updateActiveNodes(); });
  schedule("network", 5, [this](float) { updateNetworkConnection(); });
  schedule("daily", 1, [this](float) { updateDailyTimers(); });
}

void LevelsMapLayer::onEnterTransitionDidFinish() {
  SettingsPopupMethods::onEnterTransitionDidFinish();
  playUnlessMusicPlays(SharedFiles::getInstance()->GetMainBackgroundMusic());
  Analytics::getInstance()->trackScreen("map");
  if (setUpDone) DecreasePendingRequests(true);
  PopupClosed();
  logDebug("onEnterTransitionDidFinish Maps");
  if (setUpDone) FacebookReload();
  GooglePlayServices::getInstance()->connnect();
}

// Leaving counts as an opened popup: the menu slides out and the map is locked until
// onEnterTransitionDidFinish calls PopupClosed.
void LevelsMapLayer::onExit() {
  SettingsPopupMethods::onExit();
  PopupOpened();
  logDebug("onExit Maps");
  if (dailyParticle) std::exchange(dailyParticle, nullptr)->removeFromParent();
  unscheduleAll();
}

// Brings back a menu that scrolling hid once the map has been still for a second: after a last
// scroll at 10.0 it returns on the first frame at 11.0 or later. A menu that a popup hid is left
// to PopupClosed, since PopupOpened clears menuHiddenByScroll.
void LevelsMapLayer::update(float) {
  PopUpManager::getInstance()->CheckPopups();
  const bool atRest = Clock::getFrameTime() - lastScrollTime >= kMenuReturnSeconds;
  if (atRest && menuHiddenByScroll && !popupOpen) {
    ShowMenu();
    menuHiddenByScroll = false;
  }
}

// Back is ignored while the social loading popup is open. An open pre-level popup comes next and
// takes the key even when it has stepped aside or is closing, so that the exit popup does not
// appear over it.
void LevelsMapLayer::onKeyReleased(Key key) {
  if (key != Key::Back || (socialLoadingPopup && socialLoadingPopup->IsOpen())) return;
  if (prelevelPopup && prelevelPopup->IsOpen()) {
    if (!prelevelPopup->IsSteppedAside() && !prelevelPopup->IsClosing())
      prelevelPopup->CloseWithPresetCallback();
  } else if (!PopUpManager::getInstance()->IsTherePopupWaiting()) {
    openExitPopup();
  }
}

void LevelsMapLayer::BackClicked() {
  Director::getInstance()->replaceScene(classic::WelcomeScreen::createScene(false));
}

void LevelsMapLayer::ShowMenu() {
  if (topMenu) topMenu->slideIn();
}

void LevelsMapLayer::HideMenu() {
  if (topMenu) topMenu->slideOut();
}

void LevelsMapLayer::PopupOpened() {
  popupOpen = true;
  menuHiddenByScroll = false;
  HideMenu();
  setMapInputEnabled(false);
}

void LevelsMapLayer::PopupClosed() {
  BubblesClient::getInstance()->SetRunningSceneEnabled(true);
  popupOpen = false;
  ReplayPopupClosed();
  ShowMenu();
}

// Pages out of sight are set as well, so that they are in the right state when they scroll back
// in.
void LevelsMapLayer::setMapInputEnabled(bool enabled) {
  if (!setUpDone) return;
  mapScrollView->setTouchEnabled(enabled);
  for (const Page& page : pages) page.menu->setEnabled(enabled);
  topMenu->EnableTopMenu(enabled);
}

// True tells the caller to stop. It is also returned when no error popup could be made, and then
// neither callback is run from here.
bool LevelsMapLayer::showVideoErrorIfOffline(std::function<void()> onOpening,
                                             std::function<void()> onClosed) {
  if (BubblesClient::getInstance()->buHasInternetConnection()) return false;
  ErrorPopup* error =
      ErrorPopup::Create(this, "Failed to show video", "No internet connection", std::move(onClosed));
  if (error) error->Open(std::move(onOpening));
  return true;
}

void LevelsMapLayer::OnCoinsCountChanged(Wallet*, const int& count) {
  logDebug("Coins count changed: %d", count);
  topMenu->showCoins(count);
}

void LevelsMapLayer::updateNetworkConnection() {
  const bool online = BubblesClient::getInstance()->buHasInternetConnection();
  offlineSign->setVisible(!online);
  // Offline, the count is dropped on each check, so the activity sign does not go on blinking for
  // answers that may not come.
  if (!online) DecreasePendingRequests(true);
}

void LevelsMapLayer::IncreasePendingRequests() {
  // Only the step from 0 to 1 starts the blinking; further requests would otherwise stack a second
  // action on the sign.
  if (pendingRequests++ == 0)
    activitySign->runAction(act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
}

void LevelsMapLayer::DecreasePendingRequests(bool all) {
  // Answers can arrive after a reset: with two pending and the count set to 0, they leave it at 0
  // rather than -2. A negative count would keep the next request from starting the blink.
  pendingRequests = all ? 0 : std::max(pendingRequests - 1, 0);
  if (pendingRequests > 0) return;
  activitySign->stopAllActions();
  activitySign->setOpacity(0);
}

}  // namespace puzzle
