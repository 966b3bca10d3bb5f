// From the rules' verdict to the result popup: the banners, the continue offer and the rating prompt.

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/LevelBanners.h"
#include "Classes/gameplay/screen/popups/RatingPopup.h"
#include "Classes/gameplay/state/EaseLevels.h"
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotion.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/popups/PurchaseBoostPopup.h"
#include "Classes/shell/wallet/Wallet.h"
#include "Classes/shell/widgets/CoinBar.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

// What a continue offer adds. AddMovesOrTime applies one of the two, by the level's limit:
// kForCoins is worth 5 moves on one level and 10 seconds on another.
struct Continuation {
  int moves;
  int seconds;
};

constexpr Continuation kForCoins{5, 10};
constexpr Continuation kForVideo{3, 5};
// Compared with videosWatched, which counts rewarded videos and goes back to 0 in startAttempt:
// after the third one the offer comes without a video.
constexpr int kVideosPerAttempt = 3;
/// Time for the banner that follows the last level.
constexpr float kLastLevelPause = 1.3f;

/// Whether the cross-promotion library delivered an advertisement for either of the level's end's two units.
bool askForPromotions(bool won) {
  auto* promotion = CrossPromotion::getInstance();
  bool delivered = false;
  // Both units are asked, even when the first has delivered; one success is enough for true.
  for (const char* unit : {won ? "starter_level1_win" : "starter_level1_lose", "starter_level1_end"}) {
    SPromotionalAd ad;
    if (promotion->hasAdForUnit(unit) && promotion->adForUnit(unit, true, ad)) delivered = true;
  }
  return delivered;
}

/// The layout's figure is a placeholder: the price goes with the platform's multiplier.
void showPrice(BasePopUp* popup) {
  ui::setNumber(popup, "price_font", Wallet::getInstance()->GetProductPrice(EPurchaseProduct::OutOfMoves));
}

std::string describeGoal(const LevelInitializer& level) {
  switch (level.goal) {
    case EGoal::kReachScore: return format("%d", level.GetReachScore());
    case EGoal::kClearScreen: return "Clear Screen";
    case EGoal::kClearIce: return "Clear Ice";
    case EGoal::kClearColor: return format("Clear Color %d", level.clearColor);
    case EGoal::kSaveDolls: return "Save babies";
  }
  return {};
}

void setListening(BasePopUp* popup, bool listening) {
  popup->setTouchEnabled(listening);
  popup->setKeyEnabled(listening);
}

}  // namespace

void ArcadeLevelLayer::RunWinAnimations() {
  // Saved before the bonus is played, and again with it in handOverWin, so leaving in between does
  // not cost the player the win.
  secureWin();
  addAttemptEffect(banners::createLevelCleared([this] { ShowMoreLevelPopup(); }), kPopupZ);
  playSound(SharedFiles::getInstance()->GetBubbleClearSound());
  ClosedOpenedPopups();
  showExtraShotsButton(false);
}

void ArcadeLevelLayer::ShowMoreLevelPopup() {
  // The key holds the number of the last level, so the banner shows once for each such number:
  // when kLastLevel grows, a player who has seen it can see it again.
  const std::string shownKey = format("no_more_levels_%d", LevelsFactory::kLastLevel);
  if (!isLastLevel || Settings::getInstance()->getBool(shownKey)) return;
  Settings::getInstance()->setBool(shownKey, true);
  addAttemptEffect(banners::createMoreLevels(), kOverPopupsZ);
}

void ArcadeLevelLayer::ClosedOpenedPopups() {
  // A shop that was asked for in this very frame is still waiting, and would open after the level's end.
  PopUpManager::getInstance()->CheckPopups();
  for (BasePopUp* popup :
       std::initializer_list<BasePopUp*>{quitPopup, boostPopup, purchasePopup, continuePopup}) {
    if (popup && popup->IsOpen()) popup->Close();
  }
  if (coinsBar) coinsBar->slideOut();
  quitPopupOpen = false;
  // Nothing opens here; the call puts the controls in the state that they have under a popup, for
  // the banner or offer that follows.
  OnPopUpOpened();
}

void ArcadeLevelLayer::OnGameEnd(bool won, EOnGameEndReason reason) {
  // The offer is still waiting for an answer, so a repeated loss must not replace it. A win goes
  // through.
  if (IsContinueOffered() && !won) return;
  // Winning takes the first star's score too: with that at 1000, a board won with 900 points is
  // treated as a loss from here on.
  levelWon = won && currentScore >= levelDefinition->GetStar1Score();
  const bool noPromotionAd = !askForPromotions(levelWon);
  const char* outcome = levelWon ? "Won" : "Lost";
  Analytics::getInstance()->trackEvent(outcome, "Stats", "Moves", movesLeft);
  Analytics::getInstance()->trackEvent(outcome, "Stats", "Score", arcadeMode->GetScore());

  if (levelWon) return handOverWin(noPromotionAd);
  ClosedOpenedPopups();
  endReason = reason;
  reason == EOnGameEndReason::kFailed ? ShowLevelFailed(reason) : ShowPurchaseEndPopup(reason);
}

void ArcadeLevelLayer::handOverWin(bool noPromotionAd) {
  secureWin();  // Now with its bonus.
  // A delivered promotion takes the place of the full-screen advertisement that OnGameOverAnimEnd
  // asks for, so the player does not get two in a row.
  const auto goOn = [this, noPromotionAd] { noPromotionAd ? OnGameOverAnimEnd() : openGameEndPopup(); };
  runAction(act::sequence(act::delay(isLastLevel ? kLastLevelPause : 0), act::call(goOn)));
}

void ArcadeLevelLayer::ShowPurchaseEndPopup(EOnGameEndReason reason) {
  const auto decline = [this, reason] {
    ShowLevelFailed(reason);
    coinsBar->slideOut();
  };
  // An earlier offer may still be on its way out. It must leave before the new one is created,
  // because both are tied to the same owner slot.
  if (continuePopup) continuePopup->Discard();
  continuePopup =
      BasePopUp::CreateVertical(this, "out_of_bubbles.json", "x_btn", decline, {.ownerSlot = &continuePopup});
  if (!continuePopup) return ShowLevelFailed(reason);
  // One screen height below the centre: with the centre at y = 480 on a screen 960 high, the popup
  // waits at -480.
  continuePopup->SetHiddenPosition(continuePopup->GetCentrePosition() - visibleSize().at(0, 1));
  addChild(continuePopup, kPopupZ);
  showPrice(continuePopup);
  ui::onClick(continuePopup, "outof_buy_btn", [this] { OutOfMovesPurchase(); });
  if (VideoAds::getInstance()->canShow() && videosWatched < kVideosPerAttempt) offerVideo();

  arcadeMode->SetIfTouched(true);
  PopUpManager::getInstance()->Push(ELayersType::Level, continuePopup);
  OnPopUpOpened();
  CreateCoinsBar();
  coinsBar->keepClear(*continuePopup);
  coinsBar->slideIn();
}

bool ArcadeLevelLayer::IsContinueOffered() const {
  // An offer that is closing counts as answered. OnGameEnd can then accept a new loss, and a video
  // that reports late earns nothing.
  return continuePopup && !continuePopup->IsClosing();
}

void ArcadeLevelLayer::CreateCoinsBar() {
  if (!coinsBar) coinsBar = CoinBar::create(this, CoinBar::kOfferTag);
}

void ArcadeLevelLayer::OnCoinsCountChanged(Wallet* /*wallet*/, const int& count) {
  if (continuePopup && coinsBar) coinsBar->setCount(count);
}

void ArcadeLevelLayer::OutOfMovesPurchase() {
  // Clicks are dropped while the popup moves, so a second click as it leaves cannot buy again.
  if (continuePopup->hasRunningActions()) return;
  const auto onAnswer = [this](ECoinsPurchaseStatus status) {
    if (status == ECoinsPurchaseStatus::Bought) {
      // Closes the offer too. The coins also buy a fireball: the next two lines draw its charge as
      // full and light its lantern, which makes the next use free.
      AddMovesOrTime(kForCoins.moves, kForCoins.seconds);
      DrawBurstSequence(SharedConstants::getInstance()->BurstSeqToFireball());
      FireballLantern();
    } else if (status == ECoinsPurchaseStatus::NoInternet) {
      continuePopup->ShowError("No internet connection.",
                               "Please check your internet \n connection and try again", false);
    }
  };
  Wallet::getInstance()->BuyProduct(EPurchaseProduct::OutOfMoves, onAnswer, "LevelLayerGetMoreShots");
}

void ArcadeLevelLayer::offerVideo() {
  ui::onClick(continuePopup, "watch_ads_ico", [this] { ShowVideoClicked(); });
  for (const char* name : {"watch_ads_ico", "watch_ads_txt", "ads_popup"})
    ui::setVisible(continuePopup, name, true);
}

void ArcadeLevelLayer::ShowVideoClicked() {
  if (!BubblesClient::getInstance()->buHasInternetConnection()) {
    return showErrorOver(continuePopup, "Failed to show video", "No internet connection", {});
  }
  // Registered before the video starts, so that its report cannot be missed; VideoAdCompleted
  // takes the screen off again.
  VideoAds::getInstance()->AddObserver(this);
  VideoAds::getInstance()->Show();
  markFirstTime(kFteAskedForVideo);
}

void ArcadeLevelLayer::showErrorOver(BasePopUp* popup, const std::string& title, const std::string& text,
                                     std::function<void()> onClosed) {
  // The popup may be gone by the time the error is closed, hence the weak pointer. onClosed may be
  // empty, as it is for the failed video.
  ErrorPopup* error = ErrorPopup::Create(this, title, text, [popup = WeakPtr(popup), onClosed] {
    if (popup) setListening(popup, true);
    if (onClosed) onClosed();
  });
  // Has to return before the popup stops listening: with no error to close, nothing would make it
  // listen again.
  if (!error) return;
  // Otherwise the back key that closes the error would close the popup under it too.
  setListening(popup, false);
  error->Open();
}

void ArcadeLevelLayer::VideoAdCompleted(const char* /*placement*/, bool notRewarded) {
  VideoAds::getInstance()->RemoveObserver(this);
  if (!IsContinueOffered()) return;
  // True means that the video gave no reward: the offer stays, and its panel is wired for another
  // try and made available if a video can be shown. Such a video does not count towards the limit.
  if (notRewarded) {
    ui::onClick(continuePopup, "TVpanel", [this] { ShowVideoClicked(); });
    ui::setAvailable(continuePopup, "TVpanel", VideoAds::getInstance()->canShow());
  } else {
    ++videosWatched;
    AddMovesOrTime(kForVideo.moves, kForVideo.seconds);
  }
}

void ArcadeLevelLayer::AddMovesOrTime(int moves, int seconds) {
  if (levelDefinition->limitType == ELimitType::kMoves) {
    playSound(SharedFiles::getInstance()->GetAddMovesSound());
    arcadeMode->SetCurrentMoves(arcadeMode->GetCurrentMoves() + moves);
  } else if (levelDefinition->limitType == ELimitType::kTime) {
    // The exchange stores the longer limit and hands back the old one as the time used. With a
    // limit of 60 and 10 seconds added, the clock stands at 60 of 70.
    arcadeMode->SetCurrentTime(std::exchange(levelDefinition->time, levelDefinition->time + seconds));
  }
  arcadeMode->ResumePlay();
  if (!continuePopup) return;
  // The queue gives the controls back once the offer has left.
  continuePopup->Close();
  coinsBar->slideOut();
}

void ArcadeLevelLayer::ShowLevelFailed(EOnGameEndReason /*reason*/) {
  arcadeMode->GameIsOver();
  OnPopUpOpened();
  showExtraShotsButton(false);
  setTouchEnabled(false);
  const EGoal goal = levelDefinition->goal;
  const bool bannerFitsGoal = goal != EGoal::kReachScore && goal != EGoal::kClearIce;
  addAttemptEffect(banners::createLevelFailed(bannerFitsGoal, [this] { OnGameOverAnimEnd(); }), kPopupZ);
  playSound(SharedFiles::getInstance()->GetBubbleShakeSound());
}

void ArcadeLevelLayer::OnGameOverAnimEnd() {
  AdmobHelper::getInstance()->showFullScreenAdPopup([this] { openGameEndPopup(); });
}

void ArcadeLevelLayer::openGameEndPopup() {
  // Saved before the rating prompt, which can send the player off to the store.
  recordOutcome();
  if (levelWon && RatingPopup::isDue(LevelsFactory::getInstance()->GetCurrentLevel())) CreateRating();
  // The result follows in either case: the rating popup was given gameEndPopup as its callback.
  ratingPopup ? ShowRating() : gameEndPopup();
}

void ArcadeLevelLayer::CreateRating() {
  ratingPopup = RatingPopup::create(
      this, [this] { gameEndPopup(); }, &ratingPopup);
  addChild(ratingPopup, kRatingZ);
}

void ArcadeLevelLayer::ShowRating() {
  PopUpManager::getInstance()->Push(ELayersType::Level, ratingPopup);
  SharedMembers::getInstance()->SetLastShowRateToNow();
}

// Reads levelWon and endReason, so OnGameEnd must have run. The reason matters for a loss alone; a
// win does not pass it on.
void ArcadeLevelLayer::GameEnded() {
  const int level = LevelsFactory::getInstance()->GetCurrentLevel();
  logDebug("level %d ended, goal: %s", level, describeGoal(*levelDefinition).c_str());
  auto* easing = EaseLevels::getInstance();
  levelWon ? easing->OnWinLevel(level) : easing->OnLoseLevel(level, endReason);
}

}  // namespace puzzle
