#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/rules/ArcadeBubblesModeProtocol.h"
#include "Classes/gameplay/screen/GiftsManager.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/screen/SExtraArcadePowerups.h"
#include "Classes/services/bridges/IVideoAdsObserver.h"
#include "Classes/shell/wallet/BoostTypes.h"
#include "Classes/shell/wallet/ICoinsCountChanged.h"
#include "Classes/shell/wallet/ICountChanged.h"

class CoinBar;
class LevelInitializer;
class PurchaseBoostPopup;

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

namespace puzzle {

class InGameMenu;
class Lantern;
class ResultPopup;
class TopBar;

/// The level screen of the puzzle mode: the board screen with a budget, a top bar, the boost lanterns, an
/// in-game menu and the popups of a level.
///
///     playing -> win bonus ------------------------> [rating] -> result -> replay, next level or the map
///        |  ^-- moves bought or earned --.              ^
///        '-> out of moves -> continue offer -> loss banner
///
/// Replay and the next level rebuild the board on this same screen. The screen owns the definition and the
/// boosts; plain node pointers are descendants.
class ArcadeLevelLayer : public LevelLayer,
                         public ArcadeBubblesModeProtocol,
                         public ICountChanged,
                         public ICoinsCountChanged,
                         public IVideoAdsObserver {
 public:
  /// A scene that plays the current level, once its `setScene` has been called.
  static engine::Scene* createScene(const SExtraArcadePowerups& powerups, engine::Node* map);
  static void PreloadCaching();
  /// The picture of a boost's button; empty for a kind that has none.
  static std::string GetBoostImage(BoostTypes kind);

  ArcadeLevelLayer();
  ~ArcadeLevelLayer() override;
  using LevelLayer::init;
  virtual bool init(const SExtraArcadePowerups& powerups, engine::Node* map);
  void setScene() override;
  void onEnterTransitionDidFinish() override;

  void onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;
  void onKeyReleased(engine::Key key) override;

  ArcadeBubblesMode* GetArcadeMode() const { return arcadeMode; }
  const LevelInitializer* GetLevelDefinition() const { return levelDefinition.get(); }
  const TopBar* GetTopBar() const { return topBar; }
  /// Null for a kind that the level does not offer.
  Lantern* GetLantern(BoostTypes kind) const;
  /// Whether a finger put on the board now would aim.
  bool AcceptsTouches() const;
  bool IsContinueOffered() const;
  bool IsResultShown() const;
  /// These two are of the attempt's end, and of its score so far.
  bool IsLevelWon() const { return levelWon; }
  int GetCurrentStars() const { return currentStars; }
  int GetDollsFreed() const { return lastDollsFreedShown; }

  /// Starts the current level anew. Ignored while the previous replay's board is still rising. It deletes the
  /// rules, so they must not be the caller.
  virtual void newGameButtonClicked();
  void ReleaseUI() { setTouchEnabled(true); }
  virtual void Wakeup() {}
  virtual void DoSwap() { arcadeMode->swap(); }
  /// Reports the attempt's outcome to the per-level easing.
  virtual void GameEnded();
  /// Resumes a level whose budget ran out, with whichever of the two it rations.
  virtual void AddMovesOrTime(int moves, int seconds);

  // Popups.
  virtual void ShowInfo();
  virtual void ShowHowTo();
  void OptionsMenu();
  /// Has the mascot point things out in the popup of the layout set here, if the screen has that popup.
  void InfoAnim();
  void SetInfoAnimLayout(std::string name) { infoAnimLayout = std::move(name); }
  void OpenPurchase(EPurchaseProduct product) override;
  virtual void OpenBoostUnlockPopupInLevel(BoostTypes kind, std::function<void()> done);
  /// Shares the score on the social network.
  void BragClicked();

  // What the rules tell and ask the screen.
  int GravityPercent() const override;
  void SetCannonRotation(float degrees) override;
  void TurnEnded(Ball* ball) override;
  void MovesChanged(int moves) override;
  void TimeChanged(int secondsUsed) override;
  engine::Vec2 GetMovesPosition() const override;
  void ScoreAdded(int added, int total) override;
  void updateTargetInner(int count) override;
  engine::Vec2 GetTargetPosition() const override;
  void DrawCombo(int count) override;
  void EnableAllGameFeatures(bool enable) override;
  void RunWinAnimations() override;
  void OnGameEnd(bool won, EOnGameEndReason reason) override;
  void OnGameOverAnimEnd() override;

  void FireballLantern() override { LanternUpCommon(BoostTypes::Fireball, true); }
  void BombLantern() override;
  void MultiColorLantern() override { LanternUpCommon(BoostTypes::Multicolor, true); }
  void DeathRowLantern() override { LanternUpCommon(BoostTypes::DeathRow, true); }
  bool HasFireballLantern() override { return litLanterns.contains(BoostTypes::Fireball); }
  bool HasBombLantern() override { return litLanterns.contains(BoostTypes::Bomb); }
  bool HasMultiColorLantern() override { return litLanterns.contains(BoostTypes::Multicolor); }
  bool HasDeathRowLantern() override { return litLanterns.contains(BoostTypes::DeathRow); }
  void DrawBurstSequence(int charge) override;
  void DrawMultiColorSequence(int charge) override;
  void DrawDeathRowSequence(int charge) override;
  void HideCancelBoost() override;
  engine::Vec2 GetBubbleSoapSniperPosition() const override;

  bool IsRandomGift(int /*bubbleCount*/) override { return false; }
  void FoundGift() override;
  void runExplodeCandyAnimation(Ball* candy, int flames) override;
  void runExplodeColorBombAnimation(Ball* bomb, int color, bool randomRotation) override;
  void runExplodeMiniBombAnimation(Ball* bomb) override;

  // What the services tell it.
  void OnCountChanged(Boost* boost, int count) override;
  void OnCoinsCountChanged(Wallet* wallet, const int& count) override;
  void VideoAdCompleted(const char* placement, bool notRewarded) override;

 protected:
  /// The stock in hand of one kind of boost, and its lantern if the level offers one.
  struct SInnerBoostStruct {
    std::unique_ptr<Boost> boost;
    std::unique_ptr<Lantern> lantern;
  };

  // Set-up and replay: ArcadeLevelLayer.cpp.
  std::unique_ptr<BaseBubblesMode> GetMode() override;
  /// For a variant with rules of its own.
  virtual std::unique_ptr<ArcadeBubblesMode> createRules(ArcadeBubblesMode::BoostMap boosts);
  void LoadBalls() override;
  /// Adds a node that a replay removes, together with whatever it still had to do.
  void addAttemptEffect(engine::Node* effect, int zOrder);

  // Lanterns: ArcadeLevelLayerLanterns.cpp.
  void forEachLantern(const std::function<void(Lantern&)>& visit) const;
  /// With `again`, `sender` is ignored: the lantern last pressed arms what was just bought for it.
  virtual void OnBoostClicked(engine::MenuItem* sender, bool again);
  /// Opens `boostPopup`, whose product is set.
  virtual void openLanternShop();
  /// Runs when either shop has sold `product`.
  void BuyBoost(EPurchaseProduct product) override;
  virtual void BuyBoostClosed();

  // Power-ups, gifts and special bubbles: ArcadeLevelLayerExtras.cpp.
  virtual void HandlePowerups(const SExtraArcadePowerups& powerups);

  // The menu and the popups: ArcadeLevelLayerMenu.cpp.
  virtual void setControlsEnabled(bool enabled);
  void lockControls();
  /// Gives the controls back, unless the level is over, or the menu or a popup still holds them.
  void unlockControls();
  void OnPopUpOpened();
  void OnPopUpClosed() { unlockControls(); }
  virtual void OpenInGameMenu();
  virtual void CloseInGameMenu();
  /// Asks whether to quit.
  virtual void ExitGameMenu();
  virtual void ClosePopUpOpened();
  void ClosePopUpClosed();
  virtual void YesButtonClicked();
  virtual void NoButtonClicked();

  // The end of a level: ArcadeLevelLayerEnd.cpp and ArcadeLevelLayerResult.cpp.
  virtual void ShowPurchaseEndPopup(EOnGameEndReason reason);
  virtual void CreateCoinsBar();
  virtual void ShowLevelFailed(EOnGameEndReason reason);
  virtual void openGameEndPopup();
  virtual void gameEndPopup();
  virtual void PopupClosed();
  void PopToLevelsMap();

  std::unique_ptr<LevelInitializer> levelDefinition;
  /// The base screen's `rules`.
  ArcadeBubblesMode* arcadeMode = nullptr;
  std::map<BoostTypes, SInnerBoostStruct> lanterns;
  /// Holds the lanterns' buttons and the swap arrow.
  engine::Menu* controlsMenu = nullptr;
  InGameMenu* inGameMenu = nullptr;
  /// Null on a level without a budget.
  engine::Label* movesLabel = nullptr;
  engine::RefPtr<PurchaseBoostPopup> boostPopup;

 private:
  // ArcadeLevelLayer.cpp
  void createMovesCounter();
  void createSwapArrow();
  void initTopBar();
  void SetTarget();
  void startAttempt();
  void endAttempt();

  // ArcadeLevelLayerPlay.cpp
  void drawAimDots(float degrees);
  void tintAimDots();
  void UpdateTarget();
  void levelTime();
  void CreateMessageNode(const char* image);
  void flyEarnedStar(int star);

  // ArcadeLevelLayerLanterns.cpp
  void initLanternForLevel();
  void initLanterns(const std::vector<BoostTypes>& /*kinds*/, const ArcadeBubblesMode::BoostMap& /*boosts*/) {
  }
  void repositionLanterns();
  ArcadeBubblesMode::BoostMap emptyBoostsInHand();
  void loadBoostsWithoutLantern();
  void LanternUpCommon(BoostTypes kind, bool lit);
  void drawCharge(BoostTypes kind, int charge, int fullCharge);
  bool arm(BoostTypes kind, bool free);
  void useLitLantern(BoostTypes kind);
  void offerBoost(BoostTypes kind);
  void showBoostControls(bool shown);
  void prepareShop(engine::RefPtr<PurchaseBoostPopup>& shop, EPurchaseProduct product,
                   std::function<void()> onClosed);

  // ArcadeLevelLayerExtras.cpp
  void fillGiftTable();
  void initExtraSoots();
  void showExtraShotsButton(bool shown);
  void grantGift(const std::string& gift, BasePopUp* popup);
  void grantBoosts(BoostTypes kind, int amount);

  // ArcadeLevelLayerMenu.cpp
  void CreateInGameMenu();
  void ReplayGameMenu();
  void OpenStartPopup();
  void hideArmatureCallbackListenerForInfo();
  void createOptionsPopup();

  // ArcadeLevelLayerEnd.cpp
  void handOverWin(bool noPromotionAd);
  void ClosedOpenedPopups();
  void ShowMoreLevelPopup();
  void offerVideo();
  void OutOfMovesPurchase();
  void ShowVideoClicked();
  void showErrorOver(BasePopUp* popup, const std::string& title, const std::string& text,
                     std::function<void()> onClosed);
  void CreateRating();
  void ShowRating();
  void showFullScreenAd() {}

  // ArcadeLevelLayerResult.cpp
  void CreatePostlevelPopup();
  int starsEarned() const;
  void secureWin() const;
  void recordOutcome();
  void sendAnalytics(bool /*won*/, int /*stars*/) {}
  void showFriendsIfLoggedIn();
  void ReplayLevelClicked();
  void NextLevelClicked();
  void XButtonClicked();
  void FacebookLoginClicked();
  void showLoginError(const std::string& text);
  void SecondaryAfterLevelPopUpOpened();
  void SecondaryAfterLevelPopUpClosed();

  SExtraArcadePowerups extraPowerups;
  GiftsManager giftsManager;

  TopBar* topBar = nullptr;
  engine::MenuItem* swapArrow = nullptr;
  engine::Menu* extraShotsMenu = nullptr;
  engine::MenuItem* extraShotsButton = nullptr;
  CoinBar* coinsBar = nullptr;

  /// Those that are destroyed when they close are null in between.
  engine::RefPtr<BasePopUp> infoPopup;
  engine::RefPtr<BasePopUp> howToPopup;
  engine::RefPtr<BasePopUp> quitPopup;
  engine::RefPtr<BasePopUp> continuePopup;
  engine::RefPtr<BasePopUp> ratingPopup;
  engine::RefPtr<PurchaseBoostPopup> purchasePopup;
  engine::RefPtr<ResultPopup> resultPopup;
  /// Without its extension.
  std::string infoAnimLayout;
  /// Unlike `quitPopup`, cleared as soon as the player has answered.
  bool quitPopupOpen = false;

  /// The finger that is down came when it was not allowed to aim.
  bool touchBlocked = false;
  engine::Color aimDotColour = engine::kBlack;
  BoostTypes clickedLantern = kNoBoost;

  // The attempt.
  /// The kinds whose next use is free.
  std::set<BoostTypes> litLanterns;
  int currentScore = 0;
  int currentStars = 0;
  int movesLeft = 0;
  int lastDollsFreedShown = 0;
  int videosWatched = 0;
  bool isLastLevel = false;
  bool messageShown = false;
  bool targetFinalUpdateDone = false;
  bool levelWon = false;
  EOnGameEndReason endReason = EOnGameEndReason::kFailed;
};

}  // namespace puzzle
