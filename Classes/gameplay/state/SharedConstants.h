#pragma once

#include "engine/core/Color.h"

namespace puzzle {

/// The game's tuning numbers and text colours.
class SharedConstants {
 public:
  static SharedConstants* getInstance();

  engine::Color GetMenuButtonRegColor() const { return {255, 255, 255}; }
  engine::Color GetScoreColor() const { return {255, 161, 0}; }
  engine::Color GetMovesColor() const { return {255, 161, 0}; }
  engine::Color GetTimerColor() const { return {1, 1, 1}; }
  engine::Color GetComboColor() const { return {250, 205, 121}; }
  engine::Color GetComboBackColor() const { return {206, 126, 34}; }
  engine::Color GetLifeCountColor() const { return {255, 255, 255}; }
  engine::Color GetBoostsLabelColor() const { return {255, 218, 0}; }
  engine::Color GetBoostsBackLabelColor() const { return {48, 25, 13}; }

  /// Popping shots in a row that charge the free fireball.
  int BurstSeqToFireball() const { return 7; }
  /// Bubbles dropped by one shot that charge the free bomb.
  int ComboCountToBomb() const { return 10; }
  /// The sizes of two meters, in bubbles.
  int BurstSeqToMultiColor() const { return 35; }
  int BurstSeqToDeathRow() const { return 35; }
  int ExplodeMineRatio() const { return 5; }
  /// The score of each shot of the win bonus.
  int GetMagicShootScore() const { return 300; }
  int GetWorldTickets() const { return 3; }

  int GetSecondsForLife() const { return 1800; }
  int GetMaxLifeCount() const { return 5; }
  float GetMinLife() const { return 25; }
  float GetLifePerGame() const { return (100 - GetMinLife()) * 0.25f; }
  float GetLifePerSecond() const { return GetLifePerGame() / static_cast<float>(GetSecondsForLife()); }

  /// Points to a metre of the physics world. It follows the ball width of the level that is laid out.
  float GetPTRatio() const;
  /// How far a finger must move, in points along either axis, before it aims.
  int GetMinMovigPixels() const;
};

}  // namespace puzzle
