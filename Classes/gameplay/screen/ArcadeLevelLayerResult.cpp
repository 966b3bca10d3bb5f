// The result popup, and the three ways on from it.

#include <algorithm>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelProgress.h"
#include "Classes/gameplay/screen/popups/FriendsScores.h"
#include "Classes/gameplay/screen/popups/ResultPopup.h"
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/map/MapCoins.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/core/Format.h"
#include "engine/core/WeakPtr.h"
#include "engine/host/Deployment.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace puzzle {
namespace {

// Reads the factory afresh on each call, so the answer moves on as soon as selectNextLevel has
// run.
int currentLevel() {
  return LevelsFactory::getInstance()->GetCurrentLevel();
}

// Moves the selection on by one level. With level 7 current and a greatest level of 6,
// nextLevelOnMap becomes 7, the factory is given 7 as the greatest level and 8 as the current one,
// and the map's items for 5 and 6 are updated. The old greatest level has to be read before
// SetGreatestLevel, since the map items are picked by it. Without a map, only the numbers change.
void selectNextLevel() {
  auto* factory = LevelsFactory::getInstance();
  const int level = currentLevel();
  const int greatest = factory->GetGreatestLevel();
  SharedMembers::getInstance()->nextLevelOnMap = level;
  factory->SetGreatestLevel(level);
  factory->SetCurrentLevel(level + 1);
  if (LevelsMapLayer* map = classic::WelcomeScreen::initial_map_layer) {
    map->UpdateMenuItemForLevel(greatest - 1);
    map->UpdateMenuItemForLevel(greatest);
  }
}

// A nextLevelOnMap of 0 or more asks for a pre-level popup, and the level opened is one higher: 7
// opens 8. The value -1, set by XButtonClicked and PopupClosed, means that no level is waiting, so
// the map gets its menu back instead.
void prepareForReturn(LevelsMapLayer& map) {
  const int nextLevelOnMap = SharedMembers::getInstance()->nextLevelOnMap;
  if (nextLevelOnMap >= 0) {
    map.OpenPreLevelCommon(nextLevelOnMap + 1);
  } else {
    map.closeStartPopUp();
    map.ShowMenu();
  }
  map.mapReturned();
}

}  // namespace

// The call-backs hold a bare `this`, so the popup must not call them once the layer is gone.
void ArcadeLevelLayer::CreatePostlevelPopup() {
  resultPopup = ResultPopup::create(this, {.replay = [this] { ReplayLevelClicked(); },
                                           .next = [this] { NextLevelClicked(); },
                                           .close = [this] { XButtonClicked(); },
                                           .logIn = [this] { FacebookLoginClicked(); },
                                           .closed = [this] { PopupClosed(); }});
}

// A popup that is already closing does not count as shown. The answer to a login relies on this to
// leave such a popup alone.
bool ArcadeLevelLayer::IsResultShown() const {
  return resultPopup && resultPopup->IsOpen() && !resultPopup->IsClosing();
}

// Worked out from the score of the moment, not stored, so the count can still change while bubbles
// are landing.
int ArcadeLevelLayer::starsEarned() const {
  return StarScores(*levelDefinition).starsFor(arcadeMode->GetScore());
}

void ArcadeLevelLayer::secureWin() const {
  progress::secureWin(currentLevel(), arcadeMode->GetScore(), starsEarned());
}

// The win flag is set before the early return, because XButtonClicked reads it after a loss as
// well. A loss then ends here, without a check for achievements or a "Won" event.
void ArcadeLevelLayer::recordOutcome() {
  const int level = currentLevel();
  SharedMembers::getInstance()->SetDidLastWin(levelWon);
  if (!levelWon) return progress::recordLoss(level);
  const int stars = starsEarned();
  progress::recordWin(level, arcadeMode->GetScore(), stars);
  progress::checkAchieves(level);
  Analytics::getInstance()->trackEvent("Won", "Stats", "Stars", stars);
}

void ArcadeLevelLayer::gameEndPopup() {
  // With no popup to show, the level goes straight back to the map, and neither gift coins nor
  // analytics are touched here.
  if (!resultPopup) return PopToLevelsMap();
  const int level = currentLevel();
  const int score = arcadeMode->GetScore();
  // Bubbles may have landed, and scored, behind the rating prompt.
  if (levelWon) progress::keepIfBetter(level, score, StarScores(*levelDefinition).starsFor(score));
  // The comparison for passedBefore is made before the next button can run selectNextLevel: with a
  // greatest level of 6, level 6 counts as passed and level 7 does not. Gift coins are collected
  // only after a win, since the call itself sits in the branch for it.
  resultPopup->fill({.level = level,
                     .score = score,
                     .starScores = StarScores(*levelDefinition),
                     .won = levelWon,
                     .hasNextLevel = !isLastLevel,
                     .passedBefore = level <= LevelsFactory::getInstance()->GetGreatestLevel(),
                     .giftCoins = levelWon ? mapCoins::collect(level - 1) : 0});
  sendAnalytics(levelWon, starsEarned());
  PopUpManager::getInstance()->Push(ELayersType::Level, resultPopup);
  showFriendsIfLoggedIn();
}

void ArcadeLevelLayer::showFriendsIfLoggedIn() {
  FriendsScores* friends = resultPopup->getFriends();
  // The buttons stay hidden until the login status is known. The answer then leads either to an
  // offer to log in or to loading the levels and the friends' scores.
  friends->hideButtons();
  BubblesClient::getInstance()->fbIsLoggedIn([friends](fbELoginStatus status) {
    if (status != fbELoginStatus::LoggedIn) return friends->offerLogin();
    progress::LoadUserLevels();
    friends->load(currentLevel());
  });
}

void ArcadeLevelLayer::ReplayLevelClicked() {
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  // The request is flagged at once, but the new game waits for the popup to close. Unlike
  // NextLevelClicked, this leaves the current level as it is.
  SharedMembers::getInstance()->replayRequested = true;
  resultPopup->Close([this] { newGameButtonClicked(); });
}

void ArcadeLevelLayer::NextLevelClicked() {
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  SharedMembers::getInstance()->nextRequested = true;
  resultPopup->Close([this] {
    // The selection must move on before the new game is asked for, or the game would be started
    // while the old level is still the current one.
    selectNextLevel();
    newGameButtonClicked();
  });
}

void ArcadeLevelLayer::XButtonClicked() {
  // Stops a second tap from reaching the popup's buttons while the screen is being left.
  resultPopup->setTouchEnabled(false);
  // Makes prepareForReturn show the map's menu rather than open a pre-level popup.
  SharedMembers::getInstance()->nextLevelOnMap = -1;
  LevelsFactory::getInstance()->SetGreatestLevel(currentLevel() - 1);
  // After a win the scene is replaced with the popup still up. After a loss the popup closes
  // first, and the map follows from its call-back.
  if (SharedMembers::getInstance()->GetDidLastWin()) return PopToLevelsMap();
  resultPopup->Close([this] { PopToLevelsMap(); });
}

// Runs when the result popup closes and also when a login error shown over it is dismissed, so it
// must do no harm if it is called more than once.
void ArcadeLevelLayer::PopupClosed() {
  BubblesClient::getInstance()->SetRunningSceneEnabled(true);
  SharedMembers::getInstance()->nextLevelOnMap = -1;
}

void ArcadeLevelLayer::PopToLevelsMap() {
  auto* shared = SharedMembers::getInstance();
  shared->inLevel = false;
  shared->startPopupSoundPlaying = false;
  markFirstTime(kFteReachedMap);
  LevelsMapLayer* map = classic::WelcomeScreen::initial_map_layer;
  // A level that was started without the map goes by way of the screen that builds it.
  if (!map) return Director::getInstance()->replaceScene(classic::WelcomeScreen::createScene(true));
  // The map is made ready before it goes on screen. It is the same layer that was there before the
  // level, put into a new scene, so it keeps its state.
  prepareForReturn(*map);
  Director::getInstance()->replaceScene(Scene::createWith(map));
}

void ArcadeLevelLayer::FacebookLoginClicked() {
  auto* client = BubblesClient::getInstance();
  // Leaves before the scene is disabled, so there is nothing to enable again on this path.
  if (!client->buHasInternetConnection()) return showLoginError("No internet connection");
  client->SetRunningSceneEnabled(false);
  // The player may have left the level by the time the answer comes, hence the weak pointer. The
  // scene is enabled again ahead of the early returns, so that neither a failed login nor a
  // vanished screen leaves it without input.
  client->fbLoginWrapper(BubblesClient::kLoginPermissions, [self = WeakPtr(this), client](fbEErrorCode code) {
    client->SetRunningSceneEnabled(true);
    if (!self || !self->IsResultShown()) return;
    if (code != fbEErrorCode::Success) return self->showLoginError("Please try again later");
    // No friends at all is an answer too, which has to stop the spinner.
    self->resultPopup->getFriends()->load(currentLevel());
  });
}

void ArcadeLevelLayer::showLoginError(const std::string& text) {
  showErrorOver(resultPopup, "Failed to login", text, [this] { PopupClosed(); });
}

void ArcadeLevelLayer::BragClicked() {
  if (!BubblesClient::getInstance()->buHasInternetConnection()) {
    ErrorPopup* error = ErrorPopup::Create(this, "Failed to brag", "No internet connection",
                                           [this] { SecondaryAfterLevelPopUpClosed(); });
    // The popup may not have been created, hence the check. Its two call-backs move the result
    // popup aside and bring it back.
    if (error) error->OpenSecondary([this] { SecondaryAfterLevelPopUpOpened(); });
    return;
  }
  const int score = arcadeMode->GetScore();
  // A score that earns no star is still shared as 1.
  const int stars = std::max(starsEarned(), 1);
  BubblesClient::getInstance()->fbShare(format("I earned %d stars in level %d!", stars, currentLevel()),
                                        format("My score is %d! Can you do better? Play Zindle Moor", score),
                                        Deployment::getInstance()->sharePictureUrl,
                                        {"zindleapp", "share", "score"});
}

void ArcadeLevelLayer::SecondaryAfterLevelPopUpOpened() {
  resultPopup->setTouchEnabled(false);
  resultPopup->MoveForSecondaryPopupOpen();
}

// Undoes what SecondaryAfterLevelPopUpOpened did to the result popup. The level's own keys are
// turned off here, as the result popup is still in front of it.
void ArcadeLevelLayer::SecondaryAfterLevelPopUpClosed() {
  resultPopup->setTouchEnabled(true);
  setKeyEnabled(false);
  resultPopup->MoveBackAfterSecondaryPopupClose();
}

}  // namespace puzzle
