#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Classes/gameplay/board/BallRope.h"

namespace puzzle {

class BaseBubblesMode;

/// Owns the ropes of a level and finds them by the ids of the bubbles they tie.
class BallRopeManager {
 public:
  /// All four must outlive the manager, and the two nodes must scroll with the board.
  BallRopeManager(b2World* world, engine::Node* ropeNode, engine::Node* tieNode, BoardProtocol* board);

  /// The rules take over the dolls and avatars that a rope lets go.
  void SetRules(BaseBubblesMode* newRules) { rules = newRules; }

  void addRope(Ball* a, Ball* b);
  /// The ropes that are or were on `ball`; a freed one is null. Valid until the next `addRope`.
  const std::vector<BallRope*>& GetRopesForBall(const Ball* ball) const;
  /// The bubbles that are on the board but in no cell.
  std::vector<Ball*> GetDanglingBubbles() const;

  /// For a bubble that has lost its support: the rope that holds it now, or null. Its other ropes are freed.
  BallRope* BallShouldFall(Ball* ball);
  /// For a bubble that leaves the board in any other way: frees all its ropes.
  void BallRemoved(Ball* ball);
  /// Lets a fully released rope fall, with whatever dangles from it, and deletes it when it is long gone.
  void FreeRope(BallRope* rope);
  /// After each step of the world.
  void PlaceRiders();

 private:
  void FreeRopeBubbles(Ball* ball);
  void cut(BallRope* rope);

  static inline const std::vector<BallRope*> empty_vec;

  b2World* world;
  engine::Node* ropeNode;
  engine::Node* tieNode;
  BoardProtocol* board;
  BaseBubblesMode* rules = nullptr;
  std::vector<std::unique_ptr<BallRope>> ropes;
  std::map<int, std::vector<BallRope*>> ropesByBubble;
};

}  // namespace puzzle
