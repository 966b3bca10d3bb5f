#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/WeakPtr.h"

class b2Body;
class b2World;

namespace engine {
class Node;
class PhysicsSprite;
}  // namespace engine

namespace puzzle {

class Ball;
class BoardProtocol;

/// A chain of jointed segments between two ties, each of which sits on a bubble until that end is released.
/// It owns its bodies and sprites, and must be deleted before the world and the board.
class BallRope {
 public:
  static constexpr char kRopeImage[] = "rope_texture.png";
  static constexpr char kTieImage[] = "tie_texture.png";

  BallRope(b2World* world, Ball* a, Ball* b, engine::Node* ropeNode, engine::Node* tieNode,
           BoardProtocol* board);
  ~BallRope();
  BallRope(const BallRope&) = delete;
  BallRope& operator=(const BallRope&) = delete;

  /// Takes the end on `ball` off its bubble, to dangle. Each call counts as a released end.
  void BallShouldFall(const Ball* ball);
  /// Releases both ends, whatever was released before.
  void DestroyRope();
  /// Hangs a spare bubble from the released end whose id it has taken over. It joins the board and follows
  /// the tie until the rope is freed.
  void Carry(Ball* faller);
  /// The bubbles that dangle from the two ends, or null for each. The rope forgets them.
  std::array<Ball*, 2> TakeLoads();
  /// The world steps after the actions have run, so a bubble that follows a tie is a frame behind it until
  /// this puts it back on its tie. It goes on for as long as the bubble follows, freed or not.
  void PlaceRiders();

  std::array<Ball*, 2> GetLoads() const { return {ends[0].load, ends[1].load}; }
  int GetReleasedEnds() const { return releasedEnds; }
  bool IsFullyReleased() const { return releasedEnds == 2; }
  engine::PhysicsSprite* GetTieA() const { return ends[0].tie.get(); }
  engine::PhysicsSprite* GetTieB() const { return ends[1].tie.get(); }
  int GetSegmentCount() const { return static_cast<int>(segments.size()); }

 private:
  struct End {
    int uid = 0;
    engine::RefPtr<engine::PhysicsSprite> tie;
    Ball* load = nullptr;
    engine::WeakPtr<engine::Node> rider;
  };

  End createEnd(Ball* ball, float radius, engine::Node* tieNode);
  void createChain(int segmentCount, engine::Vec2 top, float length, engine::Node* ropeNode);
  End& endOn(const Ball* ball);
  void release(End& end);

  b2World* world;
  BoardProtocol* board;
  std::array<End, 2> ends;
  int releasedEnds = 0;
  std::vector<engine::RefPtr<engine::PhysicsSprite>> segments;
};

}  // namespace puzzle
