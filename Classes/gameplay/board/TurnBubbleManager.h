#pragma once

#include <map>

#include "engine/core/RefPtr.h"

namespace engine {
class BitmapLabel;
class Node;
}  // namespace engine

namespace puzzle {

class Ball;
class BoardProtocol;

/// The counting bubbles, by bubble id: each shows a number that falls with every shot, and turns to stone at
/// 0.
class TurnBubbleManager {
 public:
  /// `parentNode` gets the numbers and must scroll with the board. Both arguments must outlive the manager.
  TurnBubbleManager(engine::Node* parentNode, BoardProtocol* board);

  void addTurnBubble(Ball* ball, int count);
  bool isTurnBubble(const Ball* ball) const;
  /// 0 for a bubble that does not count.
  int GetTurnsLeft(const Ball* ball) const;

  /// Counts down every bubble that is in view and has no armour.
  void nextTurn();
  void BallRemoved(Ball* ball);

 private:
  struct STurnBubbleData {
    engine::RefPtr<engine::BitmapLabel> label;
    int count;
  };

  bool isCounting(const Ball* ball) const;
  void turnToStone(Ball* ball, engine::BitmapLabel* label);

  engine::Node* parentNode;
  BoardProtocol* board;
  std::map<int, STurnBubbleData> counters;
};

}  // namespace puzzle
