/*
 * Numbers the ways in which a game can end.
 */
#pragma once

namespace puzzle {

enum class EOnGameEndReason { kWon = 0, kFailed = 1, kOutOfMoves = 2, kOutOfTime = 3, kLaser = 4 };

}  // namespace puzzle
