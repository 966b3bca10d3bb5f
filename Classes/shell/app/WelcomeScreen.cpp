/*
 * Builds the first menu and keeps its buttons hidden until the player's progress and the level map
 * are loaded. With sync, init only schedules the loading, whose stages end in make_btns_available,
 * at once or after the update offer; without it the play button is there from the start. Play puts
 * the map layer left by the loading into a new scene. While a popup is open the whole menu is
 * switched off through PopupOpened and PopupClosed.
 */
#include "Classes/shell/app/WelcomeScreen.h"

#include <algorithm>

#include "Classes/gameplay/state/EaseMechanism.h"
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/Settings.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/SavedProgress.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/widgets/ClassicBubbleMenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"

using namespace engine;
using puzzle::SharedFiles;
using puzzle::SharedMembers;

namespace classic {
namespace {

constexpr int kMenuZOrder = 1;
constexpr int kLoadingLabelZOrder = 15;
/// Lets the fade from the splash get under way before the loading stalls a frame.
constexpr float kLoadDelay = 0.25f;
constexpr float kAutoPlayDelay = 0.35f;
constexpr float kLargestPictureScale = 1.3f;
/// How much easier the frontier level gets for a player who has just updated the app.
constexpr int kEaseAfterUpdate = 2;

float scaleForShareOfWindow(const Node& picture, float share) {
  return std::min(share * visibleSize().width / picture.getContentSize().width, kLargestPictureScale);
}

// Both states change together, so a hidden button is not left enabled.
void setAvailable(MenuItem& button, bool available) {
  button.setVisible(available);
  button.setEnabled(available);
}

}  // namespace

Scene* WelcomeScreen::createScene(bool sync) {
  return Scene::createWith(create(sync));
}

WelcomeScreen* WelcomeScreen::create(bool sync) {
  return makeInitialised<WelcomeScreen>(sync);
}

bool WelcomeScreen::init(bool sync) {
  SharedMembers* shared = SharedMembers::getInstance();
  shared->inLevel = false;
  shared->nextLevelOnMap = -1;
  shared->syncOnWelcome = sync;
  if (!SettingsPopupMethods::init()) return false;

  addBackground();
  // The order matters from here: initMenu makes the play button, which addLogo measures, and the
  // loading label, which addSyncDataProgreessBar rewrites and moves.
  addChild(initMenu(sync), kMenuZOrder);
  addLogo();
  progress::excludeOfflineCoins();
  if (sync) {
    addSyncDataProgreessBar();
    scheduleOnce("loadPuzzleLevelsPartOne", kLoadDelay, [this](float) { loadPuzzleLevelsPartOne(); });
  }
  return true;
}

void WelcomeScreen::addBackground() {
  Sprite* background = Sprite::create(SharedFiles::getInstance()->GetMainBackgroundImage());
  // With the anchor in the corner the picture needs no position to cover the window from the
  // origin.
  background->setAnchorPoint({0, 0});
  background->stretchTo(visibleSize());
  addChild(background);
}

Menu* WelcomeScreen::initMenu(bool sync) {
  if (SharedMembers::getInstance()->HandleLastUpdate(puzzle::GameCenter::getCurrentAppVersionCode())) {
    puzzle::EaseMechanism::getInstance()->ForceEaseCurrentLevel(kEaseAfterUpdate);
  }
  createPlayButton();
  createRateButton();
  addLoadingLabel();
  // With sync both buttons start hidden, and make_btns_available later applies the same rule: play
  // without condition, rate only if GetDidLastWin says so.
  setAvailable(*playButton, !sync);
  setAvailable(*rateButton, !sync && SharedMembers::getInstance()->GetDidLastWin());
  menu = Menu::createAtOrigin({playButton, rateButton});
  return menu;
}

void WelcomeScreen::createPlayButton() {
  Sprite* image = Sprite::create("welcome_btn.png");
  const float scale = scaleForShareOfWindow(*image, 0.3f);
  playButton = DefaultBubbleMenuItem::menuWithSprites(image, image, scale, scale,
                                                      [this](MenuItem*) { puzzleGameButtonClicked(); });
  // The offset uses the height after scaling: a button 100 high is placed 60 below the middle of
  // the window.
  playButton->setPosition(visibleSize().center() - Vec2(0, 0.6f * playButton->getBoundingBox().size.height));
}

void WelcomeScreen::createRateButton() {
  auto* button = DefaultBubbleMenuItem::menuWithFileImageNames("rate_us_btn.png",
                                                               [this](MenuItem*) { rateButtonClicked(); });
  // The height follows the window's width, not its height: 640 wide gives 86.4.
  button->scaleToHeight(0.135f * visibleSize().width);
  // Read after the scaling, so that the fitted size becomes the button's base.
  button->setBaseScale({button->getScaleX(), button->getScaleY()});
  const Size box = button->getBoundingBox().size;
  button->setPosition(visibleSize().width - 0.7f * box.width, 0.6f * box.height);
  button->StopDancing();
  rateButton = button;
}

void WelcomeScreen::addLoadingLabel() {
  loadingLabel = BitmapLabel::create("Loading...", "title_font-export.fnt", 0, TextAlign::Center);
  loadingLabel->scaleToWidth(0.45f * visibleSize().width);
  loadingLabel->setPosition(loadingLabel->getBoundingBox().size.at(0.55f, 0.65f));
  addChild(loadingLabel, kLoadingLabelZOrder);
}

/// In the middle of the space above the play button, and no taller than that.
void WelcomeScreen::addLogo() {
  const Size window = visibleSize();
  const float playTop = playButton->getBoundingBox().maxY();
  Sprite* logo = Sprite::create("logo.png");
  logo->setScale(scaleForShareOfWindow(*logo, 0.8f));
  // The width decides first and the height only corrects it. In a window 1000 high with the play
  // button's top at 480 the room is 520, so a logo 600 high shrinks to 520, and its position is
  // 740 up in either case.
  if (const float room = window.height - playTop; logo->getBoundingBox().size.height > room)
    logo->scaleToHeight(room);
  logo->setPosition(window.width / 2, (playTop + window.height) / 2);
  addChild(logo);
}

void WelcomeScreen::onEnter() {
  // Done at each entry and not in init, so the manager is told again whenever this screen comes
  // back on stage. The update scheduled below then has it check its popups for as long as the
  // screen runs.
  PopUpManager::getInstance()->SetCurrentLayer(this, ELayersType::Welcome);
  SettingsPopupMethods::onEnter();
  scheduleUpdate();
}

void WelcomeScreen::update(float) {
  PopUpManager::getInstance()->CheckPopups();
}

void WelcomeScreen::PopupOpened() {
  menu->setEnabled(false);
}

void WelcomeScreen::PopupClosed() {
  menu->setEnabled(true);
}

// True for any status but LoggedIn. The result is read straight after the call, so this relies on
// the callback having run by then; if it has not, the answer is false.
bool WelcomeScreen::getFacebookVisibility() {
  bool loggedOut = false;
  BubblesClient::getInstance()->fbIsLoggedIn(
      [&loggedOut](fbELoginStatus status) { loggedOut = status != fbELoginStatus::LoggedIn; });
  return loggedOut;
}

void WelcomeScreen::make_btns_available() {
  setAvailable(*playButton, true);
  setAvailable(*rateButton, SharedMembers::getInstance()->GetDidLastWin());
  loadingLabel->setVisible(false);
  if (puzzle::GameCenter::getIfFromNotificationOnce()) {
    // Takes the same path as a tap on the play button, after a short pause in which the finished
    // menu can be seen.
    scheduleOnce("autoPlay", kAutoPlayDelay, [this](float) { puzzleGameButtonClicked(); });
  }
}

void WelcomeScreen::puzzleGameButtonClicked() {
  // The map exists only once a loading has finished, so before that a press does nothing.
  if (!initial_map_layer) return;
  puzzle::playSound(SharedFiles::getInstance()->GetStartBSound());
  puzzle::markFirstTime(puzzle::kFtePressedPlay);
  classic::Settings::getInstance()->SetMode(kPuzzleMode);
  // The spelling of this key is part of the saved data; correcting it would lose the value already
  // stored on devices.
  engine::Settings::getInstance()->setBool("puzzleModeCliked", true);
  puzzle::markFirstTime(puzzle::kFteReachedMap);
  // The same layer goes into a fresh scene each time. It outlives the old scene because
  // loadPuzzleLevelsPartTwo retained it.
  Director::getInstance()->replaceScene(Scene::createWith(initial_map_layer));
}

}  // namespace classic
