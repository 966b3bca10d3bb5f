#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a growing part of a sprite's picture. It has the sprite's size, and its anchor is its middle.
class ProgressBar : public Node {
 public:
  /// Keeps the sprite, which needs no parent. Starts at 0 %, growing from left to right.
  static ProgressBar* create(Sprite* sprite);
  explicit ProgressBar(Sprite* sprite);

  /// Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  /// The point from which the picture grows, in fractions of its size from the bottom-left corner.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  /// For each axis: 1 grows with the percentage, 0 is always whole.
  void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Rect getFilledRect() const;

  RefPtr<Sprite> sprite_;
  float percentage_ = 0;
  Vec2 midpoint_{0, 0};
  Vec2 changeRate_{1, 0};
};

}  // namespace engine
