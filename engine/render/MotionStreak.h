#pragma once

#include <deque>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the places where the node has been in its parent. Move it, or let it follow a node.
class MotionStreak : public Node {
 public:
  /// The picture's width lies across the ribbon, and its top is at the head.
  static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                              const std::string& file);
  MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Texture* texture);

  /// Forgets the ribbon, so that the next move leaves no trail from the old place.
  void reset() { points_.clear(); }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Point {
    Vec2 position;
    float strength;  ///< From 1 when it was laid down to 0.
  };

  Vec2 getHalfStrokeAt(size_t index) const;

  RefPtr<Texture> texture_;
  float fadeSeconds_;
  float minSegment_;
  float strokeWidth_;
  std::deque<Point> points_;
};

}  // namespace engine
