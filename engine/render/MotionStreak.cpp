/*
 * Draws a ribbon through the places that a node has passed. update() ages the points, drops the
 * spent ones from the back and lays a new one at the front; draw() joins each pair of neighbours
 * with two triangles. A point's strength sets the ribbon's width, its opacity and the row of the
 * picture there.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                                   const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  auto* streak = makeAutoreleased<MotionStreak>(fadeSeconds, minSegment, strokeWidth, texture);
  streak->setColor(color);
  return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Texture* texture)
    : texture_(texture), fadeSeconds_(fadeSeconds), minSegment_(minSegment), strokeWidth_(strokeWidth) {}

void MotionStreak::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void MotionStreak::update(float dt) {
  // All points lose the same amount, so the oldest, at the back, run out first. A strength that is
  // not a number is dropped as well.
  for (Point& point : points_) point.strength -= dt / fadeSeconds_;
  while (!points_.empty() && !(points_.back().strength > 0)) points_.pop_back();
  if (points_.empty() || points_.front().position.distance(getPosition()) >= minSegment_) {
    points_.push_front({getPosition(), 1});
  }
}

/// From the ribbon's middle to its edge. It narrows as it fades, and leans halfway between two segments.
Vec2 MotionStreak::getHalfStrokeAt(size_t index) const {
  const Vec2 here = points_[index].position;
  // At either end the point stands in for its missing neighbour, which keeps the index in range.
  const Vec2 ahead = points_[index == 0 ? 0 : index - 1].position;
  const Vec2 behind = points_[std::min(index + 1, points_.size() - 1)].position;
  const Vec2 along = ((ahead - here).normalized() + (here - behind).normalized()).normalized();
  // A quarter turn to the left of the direction. With a stroke of 20 and a strength of 0.25 this
  // is 10 * 0.5 = 5 long.
  return Vec2(-along.y, along.x) * (strokeWidth_ / 2 * std::sqrt(points_[index].strength));
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld) {
  // The points lie in the parent's space, but toWorld starts from the node's own. Taking the
  // node's transform out keeps the laid ribbon in place while the node moves on.
  const Affine parentToWorld = toWorld * getTransformToParent().inverted();
  const auto edge = [this](size_t index, float side) {
    const Point& point = points_[index];
    return Vertex{point.position + getHalfStrokeAt(index) * side,
                  {(1 - side) / 2, 1 - point.strength},
                  getColor().withAlpha(toChannel(getOpacity() * point.strength))};
  };
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vertex left = edge(i, 1), right = edge(i, -1), leftAhead = edge(i - 1, 1),
                 rightAhead = edge(i - 1, -1);
    const Vertex triangles[] = {left, right, leftAhead, leftAhead, right, rightAhead};
    renderer.drawTriangles(texture_, triangles, parentToWorld);
  }
}

}  // namespace engine
