// Who has the controls, the in-game menu, and the popups that it and the keys open.

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/InGameMenu.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/screen/popups/RatingPopup.h"
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/Settings.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutAction.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

// Decides when the player may act on the level, and runs the popups that take that right away.
// lockControls works at once, while unlockControls is a request that is refused as long as the
// quit popup, the in-game menu or a waiting popup holds the level, or once the game is over. So a
// popup that closes can ask without knowing what else is open. The quit and info popups are added
// straight to this layer; the how-to and options popups are pushed through PopUpManager.
constexpr float kStartPopupSeconds = 1.4f;
constexpr const char* kQuitButton = "quit_btn";
constexpr const char* kResumeButton = "resume_btn";

/// The layout also serves a mode with difficulties. Here their row goes, and the rows below it move up.
void removeDifficultyRow(BasePopUp* options) {
  // Each moves before the one that takes its own place.
  static constexpr std::pair<const char*, const char*> kMoves[]{{"colorblind_txt", "choose_aming_txt"},
                                                                {"choose_aming_txt", "choose_difficulty_txt"},
                                                                {"colorblind_btn", "cross_aim"},
                                                                {"line_aim", "easy_btn"},
                                                                {"cross_aim", "hard_btn"},
                                                                {"tap_aim", "extreme_btn"}};
  // If the first two pairs were swapped, the aiming text would move first and the colour-blind
  // text would then follow it to the same place. A pair with a missing widget is skipped.
  for (const auto& [name, placeName] : kMoves) {
    Widget* widget = options->getChildByName(name);
    const Widget* place = options->getChildByName(placeName);
    if (widget && place) widget->setRelativePosition(place->getRelativePosition());
  }
  for (const char* name : {"choose_difficulty_txt", "easy_btn", "hard_btn", "extreme_btn", "save_btn"}) {
    ui::setAvailable(options, name, false);
  }
}

void showCurrentOptions(BasePopUp* options) {
  static constexpr std::pair<const char*, classic::EAIM_METHOD> kAimButtons[]{
      {"line_aim", classic::kAimLaser}, {"cross_aim", classic::kAimTarget}, {"tap_aim", classic::kAimNone}};
  const auto* settings = classic::Settings::getInstance();
  // While the super aim is picked, the laser button is shown as chosen and the three aim buttons
  // take no touch. The stored aiming method is just not shown, and not changed.
  const bool superAim = SharedMembers::getInstance()->superAimPicked;
  for (const auto& [name, method] : kAimButtons) {
    ui::setPulse(options, name, false);
    ui::setFocused(options, name, method == (superAim ? classic::kAimLaser : settings->GetAimingMethod()));
    ui::setTouchEnabled(options, name, !superAim);
  }
  ui::setPulse(options, "colorblind_btn", false);
  ui::setFocused(options, "colorblind_btn", settings->GetColorblind());
  // The rating button is offered only if the last game was won.
  ui::setAvailable(options, "rate_us_btn", SharedMembers::getInstance()->GetDidLastWin());
}

}  // namespace

void ArcadeLevelLayer::lockControls() {
  setControlsEnabled(false);
}

void ArcadeLevelLayer::unlockControls() {
  // For example, a popup that closes while the in-game menu is still open leaves the level locked;
  // closing the menu later unlocks it.
  const bool held =
      quitPopupOpen || inGameMenu->isOpen() || PopUpManager::getInstance()->IsTherePopupWaiting();
  if (!held && !arcadeMode->IsGameOver()) setControlsEnabled(true);
}

void ArcadeLevelLayer::setControlsEnabled(bool enabled) {
  // This flag does more than grey out buttons: AcceptsTouches refuses the finger, OpenInGameMenu
  // and the boost shop refuse to open, and levelTime stops counting, so locking also pauses the
  // clock.
  inputBlocked = !enabled;
  controlsMenu->setEnabled(enabled);
  extraShotsMenu->setEnabled(enabled);
  inGameMenu->getButton()->setEnabled(enabled);
}

void ArcadeLevelLayer::EnableAllGameFeatures(bool enable) {
  forEachLantern([enable](Lantern& lantern) { lantern.setPresent(enable); });
  swapArrow->setVisible(enable);
  inGameMenu->getButton()->setVisible(enable);
  setKeyEnabled(enable);
  // Showing the controls does not force them on: unlockControls may still refuse, while hiding
  // them locks at once.
  enable ? unlockControls() : lockControls();
}

void ArcadeLevelLayer::OnPopUpOpened() {
  // The order matters, because closing the menu asks for an unlock. Locking first could leave the
  // level playable under the popup.
  CloseInGameMenu();
  lockControls();
}

void ArcadeLevelLayer::onKeyReleased(Key key) {
  // Any popup that closes switches the keys back on, whatever else is still up.
  if (quitPopup || arcadeMode->IsGameOver() || PopUpManager::getInstance()->IsTherePopupWaiting()) return;
  // With the menu open, either key just closes it. Otherwise Back asks about leaving and any other
  // key opens the menu.
  if (inGameMenu->isOpen()) return CloseInGameMenu();
  key == Key::Back ? ExitGameMenu() : OpenInGameMenu();
}

void ArcadeLevelLayer::CreateInGameMenu() {
  const auto askToLeave = [this] {
    SharedMembers::getInstance()->nextLevelOnMap = -1;
    ExitGameMenu();
  };
  const InGameMenu::Handlers handlers{.open = [this] { OpenInGameMenu(); },
                                      .info = [this] { ShowInfo(); },
                                      .map = askToLeave,
                                      .replay = [this] { ReplayGameMenu(); }};
  // The menu is laid out from the top bar's beam, so topBar must exist by now. Locking and
  // unlocking use inGameMenu without a null check, so this has to run before them.
  inGameMenu = makeAutoreleased<InGameMenu>(topBar->getBeamBox(), handlers);
  addChild(inGameMenu, kInGameMenuZ);
}

void ArcadeLevelLayer::OpenInGameMenu() {
  // The menu opens just from a level that is free to play, so it does not come up over something
  // that holds the controls.
  if (inGameMenu->isOpen() || inputBlocked) return;
  inGameMenu->open();
  // This also disables the menu's own button. The menu is then closed by a key, by lifting a
  // finger from the blocked level, or by a popup that opens.
  lockControls();
}

void ArcadeLevelLayer::CloseInGameMenu() {
  // Leaving here when the menu is closed keeps a stray call from unlocking a level that something
  // else has locked.
  if (!inGameMenu->isOpen()) return;
  // The menu has to close before the request, since unlockControls refuses while isOpen holds.
  inGameMenu->close();
  unlockControls();
}

void ArcadeLevelLayer::ReplayGameMenu() {
  markFirstTime(kFteReplayedFromMenu);
  if (quitPopup) return;
  // The request is left for repositionLanterns, which reads and clears it so that the lanterns
  // stay in place on the restart.
  SharedMembers::getInstance()->replayRequested = true;
  AdmobHelper::getInstance()->showFullScreenAdPopup([this] {
    CloseInGameMenu();
    newGameButtonClicked();
  });
}

void ArcadeLevelLayer::ExitGameMenu() {
  if (quitPopup) return;
  // The x button resumes like the resume button but without its click: the flag is lowered for one
  // call, and NoButtonClicked raises it again.
  const auto resumeSilently = [this] {
    SharedMembers::getInstance()->noButtonClickSound = false;
    NoButtonClicked();
  };
  quitPopup =
      BasePopUp::CreateVertical(this, "quit_game.json", "x_btn", resumeSilently, {.ownerSlot = &quitPopup});
  if (!quitPopup) return;
  addChild(quitPopup, kPopupZ);
  // Set before OnPopUpOpened, whose closing of the in-game menu asks for an unlock; with the flag
  // up that request is refused.
  quitPopupOpen = true;
  OnPopUpOpened();
  quitPopup->Open([this] { ClosePopUpOpened(); });
}

// The two buttons get their handlers in the callback given to Open, not when the popup is built.
void ArcadeLevelLayer::ClosePopUpOpened() {
  ui::onClick(quitPopup, kQuitButton, [this] { YesButtonClicked(); });
  ui::onClick(quitPopup, kResumeButton, [this] { NoButtonClicked(); });
}

void ArcadeLevelLayer::ClosePopUpClosed() {
  // After closing, the buttons stop taking touches, so a late press cannot run a handler again.
  for (const char* name : {kQuitButton, kResumeButton}) ui::setTouchEnabled(quitPopup, name, false);
}

void ArcadeLevelLayer::YesButtonClicked() {
  playSound(SharedFiles::getInstance()->GetCloseBSound());
  Audio::getInstance()->stopAllEffects();
  Audio::getInstance()->stopMusic();
  // The way back to the map lies in the callback, so the level stays until the ad call has
  // reported back.
  AdmobHelper::getInstance()->showFullScreenAdPopup([this] {
    SharedMembers::getInstance()->nextLevelOnMap = -1;
    PopToLevelsMap();
  });
}

void ArcadeLevelLayer::NoButtonClicked() {
  // The exchange reads the flag and sets it back to true, so a silent resume mutes one click and
  // not the next.
  if (std::exchange(SharedMembers::getInstance()->noButtonClickSound, true)) {
    playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  }
  // Cleared ahead of unlockControls, which would otherwise still count the quit popup as open and
  // keep the level locked.
  quitPopupOpen = false;
  unlockControls();
  // The x button may bring us here with the popup already on its way out, and a second Close must
  // not be started then.
  if (quitPopup && !quitPopup->IsClosing()) quitPopup->Close([this] { ClosePopUpClosed(); });
}

void ArcadeLevelLayer::ShowInfo() {
  // An earlier info popup is dropped first, so two of them do not stand over each other with two
  // timers.
  if (infoPopup) infoPopup->Discard();
  infoPopup = BasePopUp::CreateCentral(this, "pop_minimum.json", "",
                                       [this] { hideArmatureCallbackListenerForInfo(); });
  if (!infoPopup) return unlockControls();
  // The margins are 15 percent of the visible size: a screen 1000 wide and 2000 high gives 150 and
  // 300.
  const Size margins = visibleSize() * 0.15f;
  infoPopup->ResizeThePopupDueToLackOfSpace(margins.width, margins.height);
  addChild(infoPopup, kPopupZ);
  infoPopup->Open([this] { OpenStartPopup(); });
}

// Once open, the popup closes itself after kStartPopupSeconds. It goes by the preset callback, so
// the one set in ShowInfo runs, clears the sound flag and asks for the controls.
void ArcadeLevelLayer::OpenStartPopup() {
  SharedMembers::getInstance()->startPopupSoundPlaying = SharedMembers::getInstance()->GetIfSound();
  playSound(SharedFiles::getInstance()->GetInGameStartSound());
  // The timer runs on the popup, so that it ends when the popup is closed early or replaced.
  infoPopup->runAction(act::sequence(act::delay(kStartPopupSeconds),
                                     act::call([this] { infoPopup->CloseWithPresetCallback(); })));
}

void ArcadeLevelLayer::hideArmatureCallbackListenerForInfo() {
  SharedMembers::getInstance()->startPopupSoundPlaying = false;
  unlockControls();
}

void ArcadeLevelLayer::InfoAnim() {
  // One name serves twice: it finds the popup among the children and, with ".json" added, names
  // the layout whose action is played. An empty name means that there is nothing to animate.
  auto* popup = infoAnimLayout.empty() ? nullptr : ui::find<BasePopUp>(this, infoAnimLayout);
  if (popup) playLayoutAction(popup, infoAnimLayout + ".json", "lion_point");
}

void ArcadeLevelLayer::ShowHowTo() {
  // The popup is built and added once, then kept and pushed again on later calls.
  if (!howToPopup) {
    howToPopup = BasePopUp::CreateHorizontal(this, "how_to_play.json", "x_btn");
    addChild(howToPopup, kHowToZ);
  }
  PopUpManager::getInstance()->Push(ELayersType::Level, howToPopup);
}

void ArcadeLevelLayer::OptionsMenu() {
  if (!optionsPopup) createOptionsPopup();
  PopUpManager::getInstance()->Push(ELayersType::Level, optionsPopup);
}

void ArcadeLevelLayer::createOptionsPopup() {
  // Unlike the quit and info popups, this one is not added as a child here; addOnOpen leaves that
  // to its opening.
  optionsPopup = BasePopUp::CreateCentral(this, "settings_old.json", "exit_btn", {},
                                          {.ownerSlot = &optionsPopup, .addOnOpen = true});
  if (!optionsPopup) return;
  laserButton = ui::onClick(optionsPopup, "line_aim", [this] { onLaserClicked(); });
  targetButton = ui::onClick(optionsPopup, "cross_aim", [this] { onTargetClicked(); });
  noTargetButton = ui::onClick(optionsPopup, "tap_aim", [this] { onNoTargetClicked(); });
  ui::onClick(optionsPopup, "colorblind_btn", [this] { onColorBlindClicked(); });
  ui::onClick(optionsPopup, "rate_us_btn", RatingPopup::openStorePage);
  removeDifficultyRow(optionsPopup);
  showCurrentOptions(optionsPopup);
}

}  // namespace puzzle
