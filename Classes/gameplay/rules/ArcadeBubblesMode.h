#pragma once

#include <map>

#include "Classes/gameplay/rules/ArcadeBubblesModeProtocol.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/shell/wallet/BoostTypes.h"

class Boost;

namespace puzzle {

/// The value of the current boost while none is armed.
inline constexpr BoostTypes kNoBoost{};

/// The rules of a level: its budget, its goal, the win bonus, and the boosts.
class ArcadeBubblesMode : public BaseBubblesMode {
 public:
  /// The stock that paid boosts are taken from. The boosts stay the caller's, and must outlive the rules.
  using BoostMap = std::map<BoostTypes, Boost*>;
  using BallFilter = std::function<bool(const Ball*)>;

  /// The tag of the flames around an armed fireball.
  static constexpr int kFireballIdleTag = 61616162;

  enum EGoalState { kGoalMet = 0, kGoalOpen = 2 };
  /// The win bonus goes through these from top to bottom; with no move left it skips the shots.
  enum class EWinPhase { kStart = -1, kAnnounce = 5, kBombs = 0, kDropBoard = 1, kShots = 6, kEnd = 2 };

  ArcadeBubblesMode(ArcadeBubblesModeProtocol* arcadeView, BaseBubblesModeProtocol* view,
                    LevelInitializer* level, BoostMap boosts);

  /// The moves that are left, and the seconds that are used. The setters tell the view.
  int GetCurrentMoves() const { return currentMoves; }
  virtual void SetCurrentMoves(int moves);
  int GetCurrentTime() const { return currentTime; }
  virtual void SetCurrentTime(int seconds);

  EGoalState CheckWinLocal() const;
  bool CheckGameEnd(bool apply) override;
  int PopScore() const override;
  int FallScore() const override;

  void OnFingerDown() override;
  void OnFingerMove() override;
  void OnFingerUp(Ball* shooter) override;
  bool HandleAvatarFalling(Ball* avatar) override;
  void UpdateAllColorBombs(int color) override;

  BoostTypes GetCurrentBoost() const { return currentBoost; }
  void SetCurrentBoost(BoostTypes kind);

  // Each of these tells whether it acted; a refusal changes nothing. Arming takes one unit from the stock,
  // unless it is `free`.
  bool setBomb(bool free);
  bool setSuperBomb(bool free) { return SetCommon(BoostTypes::SuperBomb, free); }
  bool setFireBall(bool free);
  bool setMulticolor(bool free) { return SetCommon(BoostTypes::Multicolor, free); }
  bool setDeathRow(bool free) { return SetCommon(BoostTypes::DeathRow, free); }
  bool setSniper(bool free) { return SetCommon(BoostTypes::Sniper, free); }
  /// Disarms, and adds a unit to the stock: also for a boost that was free.
  bool cancelActiveBoost();
  /// Removes a tenth of the bubbles, at random.
  bool armaggedon();
  /// Exchanges the shooter's bubbles.
  bool swap();
  void pophalf() {}

  /// Lights the lanterns that play has charged.
  void CheckLanterns() override;
  /// Charges the fireball's lantern by one step.
  void incBurstCounter();

  /// Flies `sprite` from a point of the screen to a random bubble that `filter` accepts, hands that bubble to
  /// `onBubble`, and calls `done`. False, and neither is called, when there is no such bubble.
  bool AddRandomBubble(BallStep onBubble, const BallFilter& filter, engine::Sprite* sprite, Step done,
                       engine::Vec2 from);
  /// These two recolour a bubble, and make one a bomb.
  bool AddRandomColor(int color, Step done, engine::Vec2 from);
  bool AddRandomMine(Step done, engine::Vec2 from);

 protected:
  bool isGoalMet() override { return CheckWinLocal() == kGoalMet; }
  bool hasBudgetLeft() const override;

  void OnBallPathAnimationFinished() override;
  void OnBallPathAnimationFinishedDelayed(Ball* landed) override;
  void RemoveCalc(Cell start, int color, bool force) override;
  void RemoveBalls() override;
  virtual bool CheckForAdditionalCombos() { return false; }
  engine::ActionPtr GetFirstExplodeAnim(Ball* ball, bool isLast) override;
  void handleElementsAfterExplodeBalls(bool removeAdditional) override;
  void NewTurn() override;
  void SetCurrentBall() override;
  void SetNextBall() override;
  void OnCurrentBallEnds() override;

  virtual void OnWin(EWinPhase phase);
  /// Drops the whole board, then calls `done`.
  void popRows(Step done, bool withScore);
  /// Turns one move into a bonus shot, and calls `done` when it is time for the next.
  virtual void ShotRandomBall(Step done);

 private:
  /// The z-order of the props that fly in front of the shooter.
  static constexpr int kPropZ = 4;

  // ArcadeBubblesMode.cpp
  bool isArmed() const { return currentBoost != kNoBoost; }
  bool isScoreGoalMet() const;
  bool isColorCleared() const;
  void landBoost();
  void BaseOnCurrentBallEnds() { BaseBubblesMode::OnCurrentBallEnds(); }

  // ArcadeBubblesModeRemoval.cpp
  void matchEveryColor(Cell start);
  std::set<std::string> removeAllMatched();
  void removeBlastedBubbles();
  /// Runs `scoring`, and floats the points that it made up from `ball`.
  void showGain(Ball* ball, const Step& scoring);
  void setOffRandomizer(Ball* randomizer);
  void dentArmor(const BallList& balls);
  bool burnClouds(const BallList& balls);
  void setOffColoringBombs(const BallList& balls);
  void paintAround(Ball* bomb, int color);
  void redrawSoon(Ball* ball);

  // ArcadeBubblesModeWinBonus.cpp
  int bonusCount() const;
  Step goTo(EWinPhase phase);
  void startWinBonus();
  void announceWin();
  void dealymagictime(Step done);
  void explodeNextBomb();
  void SecondLastExplodeAnimationFinished() { OnWin(EWinPhase::kBombs); }
  void fireNextBonusShot();
  Ball* launchBonusShot();
  void explodeBonusShot(Ball* shot);

  // ArcadeBubblesModeBoosts.cpp
  Boost* stockOf(BoostTypes kind) const;
  bool payFor(BoostTypes kind, bool free);
  bool SetCommon(BoostTypes kind, bool free);
  void SetBoostSprite(engine::Sprite* sprite, BoostTypes kind);
  void SwitchCannon(const std::string& picture);
  void SwitchEyesight(const std::string& picture) { view->SwitchEyesight(picture); }
  void fireBoostBall(std::optional<engine::Vec2> from, BallStep onLanded = {});
  void BombFingerUp();
  void MultiColorFingerUp() { fireBoostBall(view->GetCannonPosition()); }
  void DeathRowFingerUp() { fireBoostBall(view->GetCannonPosition()); }
  void beginBoostTurn();
  void countBurst();
  void setBurstCounter(int count);

  // ArcadeBubblesModeFireball.cpp
  void lightFireball();
  void removeFireballFlames();
  void FireBallFingerUp();
  const Ball* traceFireball(BubblesAlgorithm::Path& path);
  engine::ActionPtr fireballFlight(const BubblesAlgorithm::Path& path, const Ball* blackHole);
  engine::Sprite* addFireballTrail();
  void putOutFireball();

  // ArcadeBubblesModeSniper.cpp
  void followSniperFinger();
  void liftSniperSight();
  void SniperFingerUp();
  void blowSoapBubble(engine::Vec2 target);

  // ArcadeBubblesModeSwap.cpp
  void exchangeShooterBubbles();
  static void tradeLooks(Ball* a, Ball* b);
  void flyStandIn(const Ball* from, const Ball* to, float duration, bool inArc);
  void OnCurrent1BallEnds() { BaseOnCurrentBallEnds(); }

  // ArcadeBubblesModeFlyIn.cpp
  Ball* pickRandomBubble(const BallFilter& filter) const;

  ArcadeBubblesModeProtocol* const arcadeView;
  const BoostMap boosts;
  int currentTime = 0;
  int currentMoves;
  BoostTypes currentBoost = kNoBoost;
  /// Shots in a row that popped a group.
  int burstCounter = 0;

  EWinPhase winPhase = EWinPhase::kStart;
  bool magicTimeShown = false;

  bool sniperFingerMoved = false;
  engine::Vec2 sniperDownPoint;
  /// The spare bubble that carries a fireball in flight.
  Ball* fireballFaller = nullptr;

  effects::Flipbook fireballIdleFrames{"fireball_idle_pt_", 0.03f};
  effects::Flipbook fireballTrailFrames{"fireball_trail_pt_", 0.03f};
  effects::Flipbook fireballBurnFrames{"fbexp_", 0.036f, 0, 21};
  effects::Flipbook bombFlashFrames{"bexp_", 0.036f, 0, 14};
  effects::Flipbook blastFrames{"exp_", 0.039f, 1, 21};
};

}  // namespace puzzle
