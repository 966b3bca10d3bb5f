#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace puzzle {
class Ball;
}

/// The pictures that accompany the rules. None of them changes the game, and each removes itself.
namespace puzzle::effects {

/// An animation of numbered frames ("pt_00.png", "pt_01.png", ...), looked up when it is first played. It
/// ends at the number `last`, or before the first frame that is missing.
class Flipbook {
 public:
  Flipbook(const char* prefix, float secondsPerFrame, int first = 0,
           int last = std::numeric_limits<int>::max())
      : prefix(prefix), secondsPerFrame(secondsPerFrame), first(first), last(last) {}

  engine::Sprite* playOnce(engine::Node* parent, engine::Vec2 position, float scale);
  /// A sprite without a parent, which plays until it is removed.
  engine::Sprite* createLooping();

 private:
  engine::Sprite* createSprite();
  std::string frameName(int number) const;

  const char* prefix;
  float secondsPerFrame;
  int first;
  int last;
  std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
};

/// Grows `node` from a tenth of `scale`, with a little bounce.
void popIn(engine::Node* node, float scale);
/// The ribbon of thick ice spins away.
void spinRibbon(const Ball* ball);
void shatterIce(const Ball* ball);
void shatterSnow(const Ball* ball);
/// The flash of a bomb bubble.
void burst(const Ball* bomb, engine::Color tint);
/// A beam grows out of `turret` as a shot of `flightTime` seconds nears `target`, and runs into it.
void fireLaser(Ball* turret, engine::Node* parent, engine::Vec2 target, float length, float flightTime);

}  // namespace puzzle::effects
