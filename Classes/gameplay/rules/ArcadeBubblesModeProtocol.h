#pragma once

#include "engine/core/Geometry.h"

namespace puzzle {

/// What the arcade rules ask of the level screen, beyond what the base rules do.
class ArcadeBubblesModeProtocol {
 public:
  virtual void MovesChanged(int moves) = 0;
  virtual void TimeChanged(int secondsUsed) = 0;
  /// Called once, as the win bonus begins.
  virtual void RunWinAnimations() = 0;
  /// Whether a board of that many bubbles starts with a gift bubble.
  virtual bool IsRandomGift(int bubbleCount) = 0;
  virtual void EnableAllGameFeatures(bool enabled) = 0;
  virtual engine::Vec2 GetMovesPosition() const = 0;
  /// Where the sniper's soap bubble starts, in world space.
  virtual engine::Vec2 GetBubbleSoapSniperPosition() const = 0;

  /// Each lights a lantern, which is good for one free boost of its kind.
  virtual void FireballLantern() = 0;
  virtual void BombLantern() = 0;
  virtual void MultiColorLantern() = 0;
  virtual void DeathRowLantern() = 0;

  /// Whether that lantern is lit.
  virtual bool HasFireballLantern() = 0;
  virtual bool HasBombLantern() = 0;
  virtual bool HasMultiColorLantern() = 0;
  virtual bool HasDeathRowLantern() = 0;

  /// Restores the lantern buttons after a boost was armed, used or cancelled.
  virtual void HideCancelBoost() = 0;

 protected:
  ~ArcadeBubblesModeProtocol() = default;
};

}  // namespace puzzle
