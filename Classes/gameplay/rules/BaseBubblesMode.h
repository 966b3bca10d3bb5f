#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/gameplay/board/BaseBubblesModeProtocol.h"
#include "Classes/gameplay/rules/BubbleEffects.h"
#include "Classes/gameplay/rules/BubblesAlgorithm.h"
#include "engine/actions/Action.h"
#include "engine/core/WeakPtr.h"

class LevelInitializer;
struct buSFriendsScoreForLevel;

namespace puzzle {

/// The rules of a shot: aiming, the flight, the match, the removal, the fall, and the shooter's queue.
///
/// A turn runs by itself as a chain of actions on the screen's nodes:
///
///     fire -> land -> remove the match -> drop what hangs loose -> scroll -> NewTurn -> end test
///
/// The level screen owns one rules object for each attempt; the view and the level must outlive it. Deleting
/// it at any moment outside its own calls is safe: the steps that still wait do nothing, and its props leave
/// the screen.
class BaseBubblesMode {
 public:
  using Step = std::function<void()>;
  using BallStep = std::function<void(Ball*)>;

  /// The cannon fires only when it is turned less than this from the vertical, in degrees.
  static constexpr float kFiringLimit = 65;
  /// The smallest group that pops.
  static constexpr size_t kMinGroup = 3;

  /// The rows of the board down to the lowest that holds a bubble of a normal colour, and of any colour.
  struct RowCounts {
    int normal = 0;
    int occupied = 0;
  };

  BaseBubblesMode(BaseBubblesModeProtocol* view, LevelInitializer* level);
  virtual ~BaseBubblesMode();
  BaseBubblesMode(const BaseBubblesMode&) = delete;
  BaseBubblesMode& operator=(const BaseBubblesMode&) = delete;

  /// The cells within `radius` (at least 1) of a cell, without it. They may lie outside the board.
  static std::vector<Cell> GetCloseBubblesIndices(int row, int col, int radius);
  /// The six neighbours of a cell, in the order in which a group grows.
  static std::array<Cell, 6> touchingCells(Cell cell);
  /// The cells of a row. No radius but 1 gives any.
  static std::vector<Cell> GetRowBubblesIndices(int row, int radius);

  /// To be called once the board is filled.
  virtual void AfterBubblesLoaded();

  // The finger. Its position is `SharedMembers::touchX` and `touchY`.

  virtual void OnFingerDown();
  virtual void OnFingerMove();
  virtual void OnFingerUp(Ball* shooter);

  /// Whether the cannon is locked. A shot keeps it so until its turn has ended, whatever the setter is told.
  bool GetIfTouched() const { return touched || turnUnderWay; }
  void SetIfTouched(bool locked) { touched = locked; }
  /// Whether lifting the finger would fire `shooter`, if the cannon were aimed within its limit.
  bool CanFire(const Ball* shooter) const;

  int GetScore() const { return score; }
  /// Also tells the view.
  void AddScore(int points);
  virtual int PopScore() const { return 10; }
  virtual int FallScore() const { return 100; }

  /// Whether the level is over. With `apply`, its end begins.
  virtual bool CheckGameEnd(bool apply);
  bool IsGameOver() const { return gameOver; }
  /// Locks the cannon, and shakes the bubbles off the board.
  virtual void GameIsOver();
  /// Unlocks the cannon again, for a level that goes on after its budget ran out.
  void ResumePlay();

  RowCounts CheckIfLowInitRows() const;
  /// How many of the six normal colours the board holds.
  int RemainingColors() const;
  int GetActiveGravityCount() const { return activeGravityMoves; }
  int GetShooterColor() const;

  /// Drops what hangs loose and starts a new turn.
  virtual void MoveRowDown(int /*rows*/) { OnMoveDownEnded(); }
  /// For an avatar bubble that begins to fall. True has it drop straight down, and fast.
  virtual bool HandleAvatarFalling(Ball* avatar);
  /// Sends a key from the bubble of a freed doll to the goal counter.
  void AnimateBabyFall(const Ball* ball);
  /// Runs one of `SharedFiles`' particle effects at the cannon's mouth.
  void RunCannonParticlesAnimation(const std::string& name);

  // Hooks for the rules that build on these.
  virtual void UpdateAllColorBombs(int /*color*/) {}
  virtual void CheckLanterns() {}
  virtual void LastScoreUpdate(int /*points*/) {}
  virtual void StopBoardMovment() {}
  virtual void OnBoughtGameEnd(int /*moves*/) {}
  virtual void OnBallFired(int /*marker*/) {}
  virtual void AdditionalExplodeEffect(Ball*) {}

  /// Belongs to the bouncing variant, which takes the finger only while it is set.
  bool fingerEnabled = false;

 protected:
  /// What a hit did to a bubble.
  enum class EHit {
    kRemoved,
    kWaterCleared,
    kIceCracked,
    kIceBroken,
    kSnowCleared,
    kShieldHit,
    kNextToCloud,  ///< Any of the others, beside a cloud.
  };

  /// What runs on the sprite of a bubble that is hit, in this order. Any of it may be left out.
  struct RemovalSequence {
    engine::ActionPtr first{};
    Step step{};
    engine::ActionPtr second{};
    Step last{};
  };

  /// How a bubble is to be fired.
  struct ShotOptions {
    /// Where the path starts, in screen space, when not at the bubble.
    std::optional<engine::Vec2> from{};
    /// Gets the bubble of the landing cell, after the landing step.
    BallStep onLanded{};
    /// An ordinary shot draws a streak, and turrets can capture it.
    bool ordinary = true;
  };

  /// The seconds that each half of a bubble's pop takes.
  static constexpr float kPopBeat = 0.105f;
  /// The way from one place of the shooter's queue to the next, before `queueTime` scales it.
  static constexpr float kSlideTime = 0.2f;

  // Steps that wait, and the props that they move. (BaseBubblesMode.cpp)

  /// `step`, made harmless for when these rules are gone.
  Step guarded(Step step) const;
  engine::ActionPtr call(Step step) const;
  /// Runs `step` later. The cannon counts as busy until then.
  void after(float seconds, Step step);
  /// Adds a node to the screen that must not outlive these rules.
  void addProp(engine::Node* prop, engine::Node* parent, int zOrder = 0);
  engine::Node* screen() const;
  engine::Node* boardNode() const;
  /// Where a bubble is in the space of the bubbles node, which a falling bubble is no child of.
  engine::Vec2 boardPositionOf(const Ball* ball) const;
  void runParticlesAt(const Ball* ball, const char* name);
  /// The bubbles of the cells around `cell`, the empty ones too.
  BallList bubblesAround(Cell cell, int radius = 1) const;
  int armorOf(const Ball* ball) const;
  bool isMatched(const Ball* ball) const;
  /// Scales a duration of the shooter's queue to the size of the bubbles.
  static float queueTime(float seconds);

  // The turn and the shooter's queue. (BaseBubblesMode.cpp)

  virtual bool isGoalMet();
  virtual bool hasBudgetLeft() const { return true; }
  bool isReady() const;
  bool isTurnUnderWay() const { return turnUnderWay; }
  /// Locks the cannon until `NewTurn`, and forgets the previous shot.
  void beginTurn();
  /// Scrolls the board to its lowest bubble, then starts the next turn and calls `done`.
  void scrollToNewTurn(Step done);
  virtual void NewTurn();
  virtual void SetCurrentBall();
  virtual void SetNextBall();
  virtual void SetCurrentBallMagicShoot();
  virtual void SetNextBallMagicShoots();
  virtual void OnCurrentBallEnds();
  virtual void OnMoveDownEnded();
  /// One of the level's colours, for when the board has none left to offer.
  int bonusColor();

  // The flight and the landing. (BaseBubblesModeShot.cpp)

  void SetCannonRotationPrivate(engine::Vec2 aimPoint);
  static engine::Vec2 touchPoint();
  bool isBusy(const Ball* shooter) const;
  bool isAimedWithinLimit() const;
  /// Hides the aiming aid, and returns false.
  bool refuseShot();
  /// Returns whether the shot left.
  virtual bool OnFingerUpInner(Ball* shooter, ShotOptions options);
  virtual void OnBallPathAnimationFinished();
  virtual void OnBallPathAnimationFinishedDelayed(Ball* landed);
  /// The end of a turn in which nothing popped.
  void endQuietTurn();
  void ResetMotionStreak();
  static engine::ActionPtr sinkInto(engine::Vec2 blackHole);

  // Matching and removal. (BaseBubblesModeRemoval.cpp)

  /// Adds the group of `color` that grows from `start` to the match list. With `force` it grows even if the
  /// start's bubble cannot join.
  virtual void RemoveCalc(Cell start, int color, bool force);
  /// What a blast at `center` takes. With `burn`, armoured bubbles go to the armour list instead.
  BallList InnerRemoveCalc(Cell center, int radius, bool burn);
  BallList InnerRemoveCalcDeathRow(Cell center, int radius);
  static bool isFlammable(const Ball* ball);
  /// Makes a cloud a bubble that can be removed like any other.
  static void condenseCloud(Ball* cloud);
  /// Starts the removal of the match list.
  virtual void RemoveBalls();
  /// Scores and hits the bubble at the removal index, and returns its sound, which may be empty. The last one
  /// of the list ends the turn.
  std::string removeMatchedBall();
  /// Takes a layer of protection off a bubble, or removes it if it has none. Nothing runs for an empty cell.
  virtual EHit RemoveBall(Ball* ball, RemovalSequence sequence);
  /// Scores and hits the victims of a blast.
  virtual void RemoveCombos(const BallList& victims);
  /// Hits a bubble with fire. `done` is not called for an empty cell.
  void burnAway(Ball* ball, Step done);
  /// Empties a cell with neither a score nor an animation.
  void discardBubble(Ball* ball);
  virtual engine::ActionPtr GetFirstExplodeAnim(Ball* ball, bool isLast);
  virtual engine::ActionPtr GetSecondExplodeAnim();
  engine::ActionPtr GetBurningExplodeAnimation(const Ball* ball);
  virtual void OnExplode1BallRemoved() {}
  void SecondAnimationFinished(Ball* ball);
  void OnExplodeLastBallRemovedEnd();
  /// Lets the special bubbles react to the shot. With `removeAdditional`, no support check follows it.
  virtual void handleElementsAfterExplodeBalls(bool /*removeAdditional*/) {}

  // Falling. (BaseBubblesModeFalling.cpp)

  /// Drops whatever no longer hangs from the top or from a cloud. Returns whether that won the level.
  virtual bool RemoveAdditional();
  /// Moves the look of `ball` to the spare bubble `faller`, and lets that fall.
  virtual void AnimateFallingBall(Ball* ball, Ball* faller);
  /// Lets a bubble of the board fall, without a score.
  void letFall(Ball* ball);
  Ball* takeFaller();

  // Water. (BaseBubblesModeSpreading.cpp)

  /// Lets each pool of water in view take over one more bubble.
  void SpreadSeeds();

  BaseBubblesModeProtocol* const view;
  LevelInitializer* const level;

  bool gameOver = false;
  /// A removal has met the goal.
  bool boardCleared = false;
  /// The bubbles that fell in the latest support check.
  int lastFallCount = 0;

  /// The group of the latest shot, and how far its removal has come.
  BallList matchList;
  size_t removalIndex = 0;
  /// Colour randomisers that a removal has set off.
  BallList randomizerList;
  /// Armoured bubbles that a blast has grazed.
  BallList armorList;

 private:
  /// One cell that the flood fill has yet to test.
  struct SRemoveCalc {
    Cell cell;
    bool first;
    bool slimeBlocked;
  };

  void aim();
  void slideIntoCannon();
  void refill(Ball* ball, int color);

  void launch(const Ball* shooter, Ball* landed, engine::Vec2 start);
  engine::ActionPtr resolveShot(Ball* landed);
  engine::ActionPtr swallowShot(Ball* landed, const Ball* blackHole);
  engine::ActionPtr shootDown(Ball* landed, const BubblesAlgorithm::Path& path);
  void landQuietly(Ball* landed);
  void playLandingSound(const BallList& neighbors);
  void startRemoval();

  bool RemoveCalcPrivate(const SRemoveCalc& entry, int color);
  EHit destroyBubble(Ball* ball, RemovalSequence& sequence);
  EHit damageBubble(Ball* ball, RemovalSequence& sequence);
  EHit chipIce(Ball* ball);
  static const char* soundOf(EHit hit);
  void releaseBubble(Ball* ball);
  void clearProperties(Ball* ball);
  void setOffMiniBomb(Ball* bomb);
  void setOffBomb(Ball* bomb, int color, RemovalSequence& sequence);
  void spreadSnow(const Ball* from);
  bool shakeNeighbors(const Ball* ball);
  Step finishedRemoval(Ball* ball);
  void HandleArmor();

  void RemoveAdditionalCalc(Cell cell);
  BallList findLooseBubbles();
  void dropAll(const BallList& loose);
  std::optional<Cell> findPerch(const Ball* ball, const BallList& stillFalling) const;
  void flyToPerch(Ball* ball, Ball* perch, bool startsSound);
  void foldWings(Ball* ball);
  bool holdByRope(Ball* ball);
  void drop(Ball* ball, bool sparkle);
  static void knockLoose(Ball* ball);

  void joinPool(const Ball* ball, const Ball* seed);
  bool CanSpread(int type, Cell cell) const;
  int groupOf(const Ball* ball) const;
  Ball* findBubbleToSoak(Ball* seed, const std::set<int>& grownGroups) const;

  int score = 0;
  bool touched = false;
  bool turnUnderWay = false;
  int multicolorCharge = 0;
  int fallTotal = 0;
  /// Shielded bubbles next to the landing cell.
  BallList shieldList;
  /// A black hole has taken the shot.
  bool swallowed = false;
  int activeGravityMoves = 0;
  unsigned wingSound = 0;
  /// The id of each water bubble's seed, by the bubble's id.
  std::map<int, int> spreadingGroups;
  effects::Flipbook explosionFrames{"pt_", 0.015f};
  /// Played untinted over each pop. A tint can only darken the white splash, to the bubble's own colour at
  /// best, and dark blue and red alone make a dull disc on the night sky whose droplets soon vanish.
  effects::Flipbook explosionGlints{"pt_glint_", 0.015f};

  std::vector<engine::WeakPtr<engine::Node>> props;
  const std::shared_ptr<bool> lifeSign = std::make_shared<bool>();
};

/// Orders friends from the highest score down.
bool sort_scores_in_game(const buSFriendsScoreForLevel& a, const buSFriendsScoreForLevel& b);
/// Orders bubbles from the top row down.
bool sort_by_row(const Ball* a, const Ball* b);

}  // namespace puzzle
