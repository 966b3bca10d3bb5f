#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BaseBubblesModeProtocol.h"
#include "Classes/gameplay/state/Settings.h"
#include "engine/scene/Layer.h"

class BasePopUp;
enum class EPurchaseProduct;

namespace engine {
class Armature;
class BitmapLabel;
class Scene;
class Widget;
enum class MovementEvent;
}  // namespace engine

namespace puzzle {

class BaseBubblesMode;
class FallingPool;
class ParticleBatches;
class PhysicsWorld;
class ScorePots;

/// The base of the level screen: the board, the cannon with its bubbles, the aiming aids, the physics and the
/// effects. A subclass supplies the rules, fills the board and adds everything around it.
///
/// The screen owns the rules, the managers, the world and every bubble. All but the world
/// belong to one attempt, from `buildBoard` to `tearDownBoard`. Plain node pointers are children.
class LevelLayer : public engine::Layer, public BaseBubblesModeProtocol {
 public:
  static LevelLayer* create();
  static engine::Scene* createScene();
  /// Loads the sheets and sounds of the playing field. No bubble can be made before this.
  static void PreloadCaching();

  LevelLayer();
  ~LevelLayer() override;

  bool init() override;
  /// Lays the screen out, with the board waiting below it. The scene calls it once, before its transition.
  void setScene() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float seconds) override;
  void onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;
  void onTouchesCancelled(const engine::Touch& touch) override;

  BaseBubblesMode* GetRules() const { return rules.get(); }
  PhysicsWorld* GetWorld() const { return physics.get(); }
  const FallingPool* GetFallingPool() const { return fallingPool.get(); }

  /// Puts a row of `ScorePots` under the board for the rest of the attempt.
  void createPots(engine::Node* front, engine::Node* back, float width, float y);

  /// Characters that come up to the cannon, or go back down, before `done`; or at once without them, when
  /// their armatures are not loaded.
  void DragonFireballAnimation(bool show, std::function<void()> done);
  void SniperAnimation(bool show, std::function<void()> done);
  /// Nothing waits for the dragon's wings.
  static void dragonWingsCallbackListener(engine::Armature*, engine::MovementEvent, const std::string&) {}
  /// Has a character fidget every few seconds.
  static void runMainAnimation(engine::Armature* armature);
  engine::Armature* GetIdleAnim() const { return nullptr; }

  // BoardProtocol
  BubblesNode* GetBubblesNode() const override { return bubblesNode; }
  BubblesNode* GetBubblesUpperNode() const override { return upperBubblesNode; }
  Ball* createBallAt(int row, int col) override;
  const BubbleGrid& GetBubbles() const override { return board; }
  BallRopeManager* GetRopeManager() override { return ropeManager.get(); }
  TurnBubbleManager* GetTurnBubbleManager() override { return turnManager.get(); }
  ArmorBubbleManager* GetArmorBubbleManager() override { return armorManager.get(); }
  DollsBubbleManager* GetDollsBubbleManager() override { return dollsManager.get(); }
  engine::Vec2 GetCannonPosition() const override { return cannonPosition; }

  // BaseBubblesModeProtocol
  engine::Sprite* GetCannon() override { return cannon; }
  float GetCannonInitialScale() const override { return cannonInitialScale; }
  float GetCannonRotation() const override;
  void SetCannonRotation(float degrees) override;
  void SwitchCannon(const std::string& image, std::function<void()> done) override;
  engine::Vec2 GetCottonPosition() const override { return {-1, -1}; }
  void HideCottonFromCannon() const override {}
  Ball* GetMyBall() override { return myBall.get(); }
  Ball* GetNextBall() override { return nextBall.get(); }
  Ball* GetAfterNextBall() override { return afterNextBall.get(); }
  Ball* GetBoostBall() override { return boostBall.get(); }
  bool GetSuperSwapIsActive() override { return false; }
  engine::Sprite* GetTarget() override { return target; }
  void SetTargetVisibility(bool visible) override;
  void SwitchEyesight(const std::string& image) override;
  void MoveBoard(bool ignore, bool reset, int kind, int rows, std::function<void()> done) override;
  void OnGameEnd(bool won, EOnGameEndReason reason) override;
  void OnGameOverAnimEnd() override;
  void AllocBallsToFall(int count, BallList& balls) override;
  void ReleaseBallToFall(Ball* ball) override;
  void ScoreAdded(int points, int total) override;
  void DrawCombo(int count) override;
  void HideTutorialArrows() override;
  void WinArmature(int) override { winArmatureFinished = true; }
  bool IsWinArmatureFinished() override { return winArmatureFinished; }
  void DrawMagicTime() override;
  engine::Node* getDollsNode() override { return dollsNode; }
  engine::Node* GetExplosionsNode() override { return explosionsNode; }
  engine::MotionStreak* GetMotionStreak() override { return motionStreak; }
  engine::ParticleSystem* RunParticles(const std::string& name, engine::Vec2 position, bool inBoardSpace,
                                       int zOrder) override;
  engine::ParticleSystem* RunExplosionParticles(const std::string& name, engine::Vec2 position,
                                                engine::Color tint) override;
  void runDollAnimation(const std::string& movement) override;

  // What the bare screen has nothing to show for.
  void BallFired() override {}
  void TurnEnded(Ball*) override {}
  void updateTargetInner(int) override {}
  engine::Vec2 GetTargetPosition() const override { return {}; }
  void FoundGift() override {}
  void DrawBurstSequence(int) override {}
  void DrawMultiColorSequence(int) override {}
  void DrawDeathRowSequence(int) override {}
  void DrawLife(int, int) override {}
  void DrawGoodJob(int) override {}
  void runExplodeCandyAnimation(Ball*, int) override {}
  void runExplodeMiniBombAnimation(Ball*) override {}
  void runExplodeColorBombAnimation(Ball*, int, bool) override {}
  virtual void BuyBoost(EPurchaseProduct) {}
  virtual void OpenPurchase(EPurchaseProduct) {}

 protected:
  /// Tags of children.
  static constexpr int kNextBallHoleTag = 32123;
  static constexpr int kFireballArrowTag = 1234123;
  static constexpr int kBombArrowTag = 1234124;

  enum ZOrder { kBoardZ = 1, kEffectsZ = 2, kBodyZ = 3, kShooterZ = 4 };

  /// Makes the rules of an attempt. The board is still empty.
  virtual std::unique_ptr<BaseBubblesMode> GetMode();
  /// Fills the board.
  virtual void LoadBalls() {}

  // A replay is: tearDownBoard, buildBoard, adoptRules, loadBoard, scrollBoardIn.

  /// Ends the attempt: cancels all that it has under way, deletes its rules, bubbles and managers, and puts
  /// the cannon and the shooter's bubbles back as they were at the start.
  void tearDownBoard();
  /// Makes an empty board with its nodes, its managers and its falling pool.
  void buildBoard();
  /// The new rules start with the cannon locked.
  void adoptRules(std::unique_ptr<BaseBubblesMode> newRules);
  /// Fills the board, deals the shooter's colours from it, and parks it one screen below its place.
  void loadBoard();
  /// Brings the board up and unlocks the cannon.
  virtual void scrollBoardIn();

  /// Moves the board and its followers to `y`, then calls `done`.
  void glideBoardTo(float y, float duration, std::function<void()> done);
  /// The same with the cannon locked on the way. A board that is there already calls `done` at once.
  void slideBoardTo(float y, float duration, std::function<void()> done);
  /// Lets ropes come to rest before they are first seen.
  void settlePhysics();
  void fitBackground();
  /// Sets `isMoving` once `location` is outside the dead zone around `touchStart`.
  void trackDeadZone(engine::Vec2 location);
  /// Drops the touch in progress without a shot.
  void stopAiming();

  /// The handlers of the options popup, for a finished tap on its buttons.
  void onLaserClicked() { chooseAimingButton(laserButton.get()); }
  void onTargetClicked() { chooseAimingButton(targetButton.get()); }
  void onNoTargetClicked() { chooseAimingButton(noTargetButton.get()); }
  void onSaveClicked();
  void onColorBlindClicked();
  void ColorBlindModeCliked();

  /// First, so that it goes last.
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<BaseBubblesMode> rules;
  BubbleGrid board;
  BubblesNode* bubblesNode = nullptr;
  /// The beam that the board hangs from, a child of `bubblesNode`.
  engine::Sprite* weight = nullptr;
  /// The nodes that scroll with `bubblesNode`.
  std::vector<engine::Node*> boardFollowers;

  engine::Sprite* bodySprite = nullptr;
  engine::Sprite* cannon = nullptr;
  engine::RefPtr<Ball> myBall;
  engine::RefPtr<Ball> nextBall;
  engine::RefPtr<Ball> afterNextBall;
  engine::RefPtr<Ball> boostBall;
  engine::Vec2 myBallHome;
  engine::Vec2 nextBallHome;
  std::string cannonImage;
  float storedCannonRotation = 0;

  engine::Node* dotsNode = nullptr;
  std::vector<engine::Sprite*> aimDots;
  /// Made here, but placed by the subclass.
  engine::RefPtr<engine::BitmapLabel> scoreLabel;

  /// The touch has left the dead zone, and aims.
  bool isMoving = false;
  /// (0, 0) for none.
  engine::Vec2 touchStart;
  /// Set by whoever starts a scroll that must not be disturbed; every scroll clears it when it ends.
  bool boardMoving = false;
  /// A popup, the menu or the end of the level is up: touches start nothing and the level's clock stands.
  bool inputBlocked = false;

  engine::RefPtr<BasePopUp> optionsPopup;
  engine::RefPtr<engine::Widget> laserButton;
  engine::RefPtr<engine::Widget> targetButton;
  engine::RefPtr<engine::Widget> noTargetButton;

 private:
  void createBody();
  void setCannonAndWoodenPart();
  void initBoardBounds();
  void setDistanceBetweenMyBallAndBoardStart();
  void createBackground();
  void createSides();
  void createScoreLabel();
  void createBanners();
  void stopEffects();
  static void hideArmatureCallbackListener(engine::Armature* armature, engine::MovementEvent event,
                                           const std::string& movement);

  void createWeight();
  void addBallChild(Ball* ball, bool upper);
  void deleteAttempt();

  void createShooter();
  void resetShooter();
  void dealShooterColors();
  /// The queue behind the bubble in the cannon.
  BallList waitingBalls() const;
  void bringBackQueue();

  void initWitchDots();
  void createTarget();
  void getEyesightPicutre(int color);
  engine::Vec2 aimPointFor(const engine::Touch& touch) const;
  void chooseAimingButton(engine::Widget* chosen);

  /// The children that belong to the attempt.
  std::vector<engine::Node*> boardNodes;
  BubblesNode* upperBubblesNode = nullptr;
  engine::Node* dollsNode = nullptr;
  engine::Node* explosionsNode = nullptr;
  engine::MotionStreak* motionStreak = nullptr;
  std::unique_ptr<BallRopeManager> ropeManager;
  std::unique_ptr<TurnBubbleManager> turnManager;
  std::unique_ptr<ArmorBubbleManager> armorManager;
  std::unique_ptr<DollsBubbleManager> dollsManager;
  std::unique_ptr<FallingPool> fallingPool;
  std::unique_ptr<ScorePots> pots;

  BubblesNode* shooterNode = nullptr;
  engine::Vec2 cannonPosition;
  float cannonInitialScale = 1;
  engine::Sprite* target = nullptr;
  int targetColor = kEmpty;

  engine::Sprite* background = nullptr;
  std::unique_ptr<ParticleBatches> particles;
  engine::Armature* magicAnimation = nullptr;
  engine::Sprite* comboSprite = nullptr;
  bool winArmatureFinished = false;
  bool hasEntered = false;
};

}  // namespace puzzle
