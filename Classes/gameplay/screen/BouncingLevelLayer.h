#pragma once

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"

/// A level without a budget, whose board sinks towards a laser above the cannon. It is lost when a bubble
/// reaches the laser, and a continue pushes the board back up.
///
/// The board stands still whenever the player does not have the controls.
class BouncingLevelLayer : public puzzle::ArcadeLevelLayer {
 public:
  static engine::Scene* createScene(const puzzle::SExtraArcadePowerups& powerups, engine::Node* map);
  /// Loads what the variant needs beyond the arcade screen's own.
  static void PreloadCaching();

  void setScene() override;
  void onKeyReleased(engine::Key key) override;
  void AddMovesOrTime(int moves, int seconds) override;

  /// With `reset`, brings the board to its starting place and then calls `done`. Otherwise calls `done` at
  /// once and starts a `BouncingBubblesMode::BoardMove` of that `kind`. With `ignore`, does neither.
  void MoveBoard(bool ignore, bool reset, int kind, int rows, std::function<void()> done) override;
  void StopBoardMovment();
  /// A marker of 0 keeps the board from sinking.
  void OnBallFired(int marker) { firedMarker = marker; }
  void OnBoughtGameEnd(int moves);

  /// These two are heights on the screen. The lowest is 0 while there is nothing to go by: while it is a
  /// bubble on its way, or a lone one far below the rest and past the laser. A step that meets 0 leaves the
  /// board standing until the next shot, landing or resume.
  float GetLaserPosition() const;
  float GetLowestBubbleYWorld() const;

 protected:
  std::unique_ptr<puzzle::ArcadeBubblesMode> createRules(puzzle::ArcadeBubblesMode::BoostMap boosts) override;
  void scrollBoardIn() override;
  void setControlsEnabled(bool enabled) override;
  void OnBoostClicked(engine::MenuItem* sender, bool again) override;
  void openLanternShop() override;

 private:
  /// Adapts the arcade screen's lanterns, the only set that the screen has.
  void LanternInit();
  void createLaser();
  void createReadyGo();
  void ReadyGo();
  void resetBoard(int rows, std::function<void()> done);
  void MoveBoardBouncingBalls(int kind);
  void sink(float gap);
  void pushBack(int boughtMoves);
  void shiftBoard(float distance, float duration, std::function<void()> done);
  void creep();

  engine::Sprite* laserSprite = nullptr;
  engine::Armature* readyGoArmature = nullptr;
  /// The height down to which the board drops fast, and from which it creeps.
  float targetLineY = 0;
  int firedMarker = 1;
  /// The board is on its way to its starting place, or being pushed back, and nothing may interrupt that.
  bool boardStopped = false;
  /// The laser's verdict is out, and stands until a continue or a replay.
  bool gameOverSent = false;
};
