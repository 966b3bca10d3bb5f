#pragma once

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

class b2World;
struct b2FixtureDef;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace puzzle {

class Ball;

/// Five pots in a row that pay for the bubbles that fall into them: gold in the middle, then red, then
/// silver. It is the world's contact listener for as long as it lives, and owns the pots' bodies.
class ScorePots : public b2ContactListener {
 public:
  struct Events {
    std::function<void(Ball*, int points)> caught;
    /// The bubble has sunk out of sight.
    std::function<void(Ball*)> swallowed;
  };

  /// The row is `width` points wide, centred, with its middle at the height `y`. The pictures go to the two
  /// nodes, whose origin must be at the middle of the screen's bottom edge.
  ScorePots(b2World* world, engine::Node* front, engine::Node* back, float width, float y, Events events);
  ~ScorePots() override;
  ScorePots(const ScorePots&) = delete;
  ScorePots& operator=(const ScorePots&) = delete;

  /// Call it after each step of the world. It reports that step's events, which may then change bodies.
  void afterStep();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  static constexpr int kPotCount = 5;

  struct Pot {
    b2Fixture* sensor = nullptr;
    engine::RefPtr<engine::Sprite> glow;
    int points = 0;
  };

  struct Passage {
    Ball* ball;
    const Pot* pot;
    bool entering;
  };

  b2Fixture* addBody(engine::Vec2 position, const b2FixtureDef& fixture);
  void notePassage(b2Contact* contact, bool entering);
  void pay(const Passage& passage);
  void ringBell();

  b2World* world;
  Events events;
  std::array<Pot, kPotCount> pots;
  std::vector<b2Body*> bodies;
  std::vector<Passage> passages;
  int stepsSinceBell = 0;
  int bellIndex = 0;
};

}  // namespace puzzle
