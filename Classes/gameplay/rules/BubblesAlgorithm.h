#pragma once

#include <vector>

#include "Classes/gameplay/board/Cell.h"
#include "engine/core/Geometry.h"

namespace puzzle {

class BaseBubblesMode;
class BoardProtocol;

/// Traces the path of a shot in small steps. All points are in the space of the bubbles node.
///
/// The working state and the result (the landing cell, a turret's capture) are the path fields of
/// `SharedMembers`, which every trace overwrites: nothing may be traced while a shot is under way.
class BubblesAlgorithm {
 public:
  using Path = std::vector<engine::Vec2>;

  /// The start, every bounce, and the point where a shot at `angle` degrees from the vertical stops. With a
  /// `mode`, turrets of its shooter bubble's colour can capture the shot.
  static Path TracePath(BoardProtocol* board, const BaseBubblesMode* mode, double angle, engine::Vec2 start);

  /// Puts the path point at `start` and aims its step.
  static void CreateDeltas(double angle, engine::Vec2 start);
  /// Moves the path point one step on, and returns it.
  static engine::Vec2 TakeStep();
  /// Traces one straight segment, to a bounce or to the landing, and returns its end.
  static engine::Vec2 CalculateMove(BoardProtocol* board, const BaseBubblesMode* mode);

  /// The cell that a rising bubble at `point` is about to touch. It may lie outside the board.
  static Cell CellAhead(engine::Vec2 point);
  /// Whether a shot that ignores the walls and the ceiling can still touch a bubble at `point`.
  static bool IsOverBoard(engine::Vec2 point);
  /// The seconds that a shot takes from one point to another.
  static float FlightTime(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace puzzle
