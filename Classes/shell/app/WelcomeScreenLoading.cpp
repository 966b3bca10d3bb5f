// What the welcome screen loads before it shows its buttons.

#include "Classes/gameplay/screen/LevelPreloads.h"
#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotion.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/TicketHandler.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/app/SavedProgress.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using namespace engine;
using puzzle::SharedMembers;

namespace classic {
namespace {

// These tags are how loadPuzzleLevelsPartTwo finds the two bars again to hide them, so no other
// child of the screen should use them.
constexpr int kEmptyBarTag = 1111191;
constexpr int kFillingBarTag = 1111192;
constexpr int kBarZOrder = 2;
constexpr int kEntriesPerBarStep = 50;
constexpr float kBarStepSeconds = 0.02f;
// Scheduling and unscheduling go by this name, so both must use the same one or the merge could
// not be paused or ended.
constexpr std::string_view kMergeTimer = "_saveData";

void preloadScreens() {
  puzzle::LevelsMapLayer::PreloadCache();
  puzzle::LevelLayer::PreloadCaching();
  puzzle::ArcadeLevelLayer::PreloadCaching();
  puzzle::LionTutorialLevelLayer::PreloadCaching();
}

// Runs when the backend has answered for a logged-in user. A failed answer changes nothing; a
// known user only has the id passed on, and a new one also has the coins uploaded and receives a
// gift.
void handleUserUpdate(const buUpdateData& user, fbEErrorCode code) {
  if (code != fbEErrorCode::Success) return;
  FBUserDefault::getInstance()->setUser(user.fbid);
  Analytics::getInstance()->setUser(user.fbid);
  if (!user.is_new) return;
  // The backend starts a new user at nothing, so it is told of the coins that were earned before.
  Wallet* wallet = Wallet::getInstance();
  // The count is read before the gift below is added, so this upload holds only the earlier coins.
  // No handler is passed, so the answer does not lead back here.
  BubblesClient::getInstance()->buUpdateServerData({}, 0, wallet->GetCoinsCount(), {}, false);
  wallet->FoundCoins(Wallet::kNewUserGift, "ServerUpdate");
}

void checkLoginWithBackend() {
  BubblesClient::getInstance()->fbIsLoggedIn([](fbELoginStatus status) {
    if (status != fbELoginStatus::LoggedIn) return;
    BubblesClient::getInstance()->buUpdateServerData({}, 0, 0, handleUserUpdate, false);
  });
}

}  // namespace

void WelcomeScreen::addSyncDataProgreessBar() {
  // With nothing pending there is no bar, progressBar stays null and the label keeps its first
  // text.
  if (FBUserDefault::getInstance()->getLevelStarsAndScores().empty()) return;
  const float barWidth = 0.8f * visibleSize().width;
  // This sprite is never added to the screen. It only lends its scale and height, so that the
  // empty and the filling bar get the same size and place and lie exactly over each other.
  Sprite* measure = Sprite::create(puzzle::SharedFiles::getInstance()->GetFullBarImage());
  measure->scaleToWidth(barWidth);

  Sprite* emptyBar = Sprite::create("loading_bar_empty.png");
  progressBar = ProgressBar::create(Sprite::create("loading_bar_full.png"));
  for (Node* bar : std::initializer_list<Node*>{emptyBar, progressBar}) {
    bar->setScale(measure->getScale());
    bar->setPosition(visibleSize().width / 2, measure->getBoundingBox().size.height);
  }
  addChild(emptyBar, kBarZOrder, kEmptyBarTag);
  addChild(progressBar, kBarZOrder, kFillingBarTag);

  const Rect bar = emptyBar->getBoundingBox();
  loadingLabel->setString("CONNECTING TO FACEBOOK...");
  // The text has to be set before this, since the scale depends on its width, and the position
  // below needs the scaled height. The left anchor then lines the label up with the bar's left
  // edge.
  loadingLabel->scaleToWidth(barWidth);
  loadingLabel->setAnchorPoint({0, 0.5f});
  loadingLabel->setPosition(bar.minX(), bar.maxY() + 0.8f * loadingLabel->getBoundingBox().size.height);
}

// Fills the queue of pending results and either merges them bit by bit or, when there are none,
// goes straight on to the last stage.
void WelcomeScreen::loadPuzzleLevelsPartOne() {
  BubblesClient::getInstance()->csGetTickets(applyTicket);
  loadLevelsScoreAndStarsToArrays();
  _LevelsScoresAndStars.empty() ? finishMerge() : scheduleMerge();
}

void WelcomeScreen::loadLevelsScoreAndStarsToArrays() {
  progress::InitUserLevelsStructures();
  const std::string pending = FBUserDefault::getInstance()->getLevelStarsAndScores();
  for (const std::string_view entry : split(pending, '/')) {
    // Empty pieces are skipped, so "a//b/" gives two entries. Each is copied into a string of its
    // own, because the views point into the local text, which is gone after the return.
    if (!entry.empty()) _LevelsScoresAndStars.emplace_back(entry);
  }
  // Kept as the fixed total against which _saveData measures its progress while the queue shrinks.
  SharedMembers::getInstance()->syncEntryCount = static_cast<int>(_LevelsScoresAndStars.size());
}

void WelcomeScreen::scheduleMerge() {
  // An interval of 0 sets no wait between calls. Each call merges one entry, so a long list is
  // spread over many frames instead of freezing the screen.
  schedule(kMergeTimer, 0, [this](float) { _saveData(); });
}

void WelcomeScreen::_saveData() {
  // The end is noticed one call after the last entry was merged, which also lets a last move of
  // the bar finish first.
  if (_LevelsScoresAndStars.empty()) return finishMerge();
  progress::mergeBackendResult(_LevelsScoresAndStars.back());
  _LevelsScoresAndStars.pop_back();

  const int total = SharedMembers::getInstance()->syncEntryCount;
  const int done = total - static_cast<int>(_LevelsScoresAndStars.size());
  // With 120 entries the bar moves after 50 and 100 of them, to 41 and 83 percent by whole-number
  // division. The total cannot be 0 here, as an entry has just been merged.
  if (done % kEntriesPerBarStep == 0) increaseSyncDataProgreessBar(done * 100 / total);
}

/// The merge waits while the bar moves.
void WelcomeScreen::increaseSyncDataProgreessBar(int percent) {
  if (!progressBar) return;
  unschedule(kMergeTimer);
  progressBar->stopAllActions();
  progressBar->runAction(act::progressTo(kBarStepSeconds, static_cast<float>(percent)));
  // The wait runs on the screen and not on the bar, lasts as long as the bar's move, and then
  // starts the merge timer again.
  runAction(act::sequence(act::delay(kBarStepSeconds), act::call([this] { scheduleMerge(); })));
}

/// The list is cleared only here, so a merge that is cut short starts over at the next launch.
void WelcomeScreen::finishMerge() {
  FBUserDefault::getInstance()->setLevelStarsAndScores("");
  // Without this the timer would find the queue empty on each call and build yet another map. When
  // nothing was pending there is no timer to stop.
  unschedule(kMergeTimer);
  progress::selectFrontierLevel();
  loadPuzzleLevelsPartTwo();
}

void WelcomeScreen::loadPuzzleLevelsPartTwo() {
  preloadScreens();
  for (const int tag : {kEmptyBarTag, kFillingBarTag}) {
    // The bars are missing when no merge was pending.
    if (Node* bar = getChildByTag(tag)) bar->setVisible(false);
  }
  SharedMembers::getInstance()->syncOnWelcome = false;

  initial_map_layer = puzzle::LevelsMapLayer::create({});
  // The static pointer owns nothing, so this extra reference is what keeps the map alive between
  // scenes.
  initial_map_layer->retain();
  initial_map_layer->setScene();
  puzzle::preloadLevelAssets();

  checkLoginWithBackend();
  puzzle::GameCenter::setMobileAdsMute(!SharedMembers::getInstance()->GetIfSound());
  SVersionUpdateData update;
  // The buttons appear either now or once the player has closed the update offer.
  CrossPromotion::getInstance()->getVersionUpdateData(update) ? offerUpdate(update.link)
                                                              : make_btns_available();
}

}  // namespace classic
