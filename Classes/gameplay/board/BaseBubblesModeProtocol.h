#pragma once

#include <functional>
#include <string>

#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/EOnGameEndReason.h"
#include "engine/core/Color.h"

namespace engine {
class MotionStreak;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace puzzle {

/// The cannon's charge when no boost is armed.
inline constexpr char kRegularCannon[] = "cannon_reg.png";

/// All that the rules may ask of the level screen. Everything handed out here stays the screen's.
class BaseBubblesModeProtocol : public BoardProtocol {
 public:
  // The cannon and the shooter's bubbles.

  virtual engine::Sprite* GetCannon() = 0;
  virtual float GetCannonInitialScale() const = 0;
  /// Degrees from the vertical, positive to the right.
  virtual float GetCannonRotation() const = 0;
  virtual void SetCannonRotation(float degrees) = 0;
  /// Swaps the shooter's bubbles for the boost bubble, or back. `done` runs only after a switch back, to
  /// `kRegularCannon`.
  virtual void SwitchCannon(const std::string& image, std::function<void()> done) = 0;
  /// Where a bomb's charge sits on the cannon, or (-1, -1) when the screen shows none.
  virtual engine::Vec2 GetCottonPosition() const = 0;
  virtual void HideCottonFromCannon() const = 0;
  virtual Ball* GetMyBall() = 0;
  virtual Ball* GetNextBall() = 0;
  /// Null without super swap.
  virtual Ball* GetAfterNextBall() = 0;
  virtual Ball* GetBoostBall() = 0;
  virtual bool GetSuperSwapIsActive() = 0;

  // Aiming.

  /// The sight that follows the finger.
  virtual engine::Sprite* GetTarget() = 0;
  /// Shows or hides whichever aiming aid the player has chosen.
  virtual void SetTargetVisibility(bool visible) = 0;
  virtual void SwitchEyesight(const std::string& image) = 0;

  // The turn.

  virtual void BallFired() = 0;
  virtual void TurnEnded(Ball* ball) = 0;
  /// Scrolls the board until it shows its first `rows` rows' lowest, then calls `done`: at once, when it is
  /// there already. Only the bouncing variant reads the first three arguments.
  virtual void MoveBoard(bool ignore, bool reset, int kind, int rows, std::function<void()> done) = 0;
  virtual void OnGameEnd(bool won, EOnGameEndReason reason) = 0;
  virtual void OnGameOverAnimEnd() = 0;

  // Falling bubbles.

  /// Lends spare bubbles until `balls` holds `count`. Put one to use in the same frame: the pool takes back
  /// whatever has left the bottom of the screen or lies idle.
  virtual void AllocBallsToFall(int count, BallList& balls) = 0;
  /// Gives one back early. The actions on its sprite run on.
  virtual void ReleaseBallToFall(Ball* ball) = 0;

  // Score, goal and meters.

  virtual void ScoreAdded(int points, int total) = 0;
  virtual void updateTargetInner(int count) = 0;
  /// Where freed dolls fly to, in screen space.
  virtual engine::Vec2 GetTargetPosition() const = 0;
  virtual void FoundGift() = 0;
  virtual void DrawCombo(int count) = 0;
  virtual void DrawBurstSequence(int charge) = 0;
  virtual void DrawMultiColorSequence(int charge) = 0;
  virtual void DrawDeathRowSequence(int charge) = 0;
  virtual void DrawLife(int lives, int maxLives) = 0;
  virtual void HideTutorialArrows() = 0;

  // The win.

  virtual void WinArmature(int kind) = 0;
  virtual bool IsWinArmatureFinished() = 0;
  virtual void DrawGoodJob(int bonus) = 0;
  virtual void DrawMagicTime() = 0;

  // Effects.

  virtual engine::Node* getDollsNode() = 0;
  /// It scrolls with the board.
  virtual engine::Node* GetExplosionsNode() = 0;
  virtual engine::MotionStreak* GetMotionStreak() = 0;
  /// Starts the effect of one of `SharedFiles`' particle names. It removes itself when it has finished.
  virtual engine::ParticleSystem* RunParticles(const std::string& name, engine::Vec2 position,
                                               bool inBoardSpace, int zOrder) = 0;
  /// A ring of `tint` that spreads from a point of the board.
  virtual engine::ParticleSystem* RunExplosionParticles(const std::string& name, engine::Vec2 position,
                                                        engine::Color tint) = 0;
  virtual void runDollAnimation(const std::string& movement) = 0;
  virtual void runExplodeCandyAnimation(Ball* candy, int flames) = 0;
  virtual void runExplodeMiniBombAnimation(Ball* bomb) = 0;
  virtual void runExplodeColorBombAnimation(Ball* bomb, int color, bool randomizer) = 0;

 protected:
  ~BaseBubblesModeProtocol() = default;
};

}  // namespace puzzle
