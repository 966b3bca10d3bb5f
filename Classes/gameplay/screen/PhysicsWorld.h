#pragma once

#include <box2d/b2_world.h>

namespace puzzle {

/// The world in which loose bubbles fall and ropes swing. It must outlive every bubble and rope made in it.
class PhysicsWorld : public b2World {
 public:
  PhysicsWorld();

  /// A wall the height of the window. `x` is in points, so the ball width must be known.
  void addWall(float x);
  /// Moves the world on by one frame of `seconds`.
  void advance(float seconds);
  /// Pulls new ropes taut and lets them come to rest.
  void settle();
};

}  // namespace puzzle
