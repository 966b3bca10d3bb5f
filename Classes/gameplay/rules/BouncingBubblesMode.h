#pragma once

#include "Classes/gameplay/rules/ArcadeBubblesMode.h"

/// The rules of the variant whose board sinks: shots are free, and a pop knocks the board up.
class BouncingBubblesMode : public puzzle::ArcadeBubblesMode {
 public:
  /// The `kind` of the view's `MoveBoard`. A push-back adds the number of moves that were bought.
  enum BoardMove { kCreep = 0, kKnockUp = 1, kPushBack = 10000 };

  using ArcadeBubblesMode::ArcadeBubblesMode;

  void OnFingerDown() override;
  void OnFingerMove() override;
  void OnFingerUp(puzzle::Ball* shooter) override;
  void SetCurrentMoves(int) override {}

 protected:
  void OnBallPathAnimationFinished() override;
  /// A shot that popped nothing only ends its turn: the special bubbles around it stay as they are.
  void OnBallPathAnimationFinishedDelayed(puzzle::Ball* landed) override;
  void ShotRandomBall(Step done) override;

 private:
  void moveBoard(BoardMove kind);
};
