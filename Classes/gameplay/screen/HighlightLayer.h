#pragma once

#include "engine/scene/Node.h"

/// Dims the whole screen but for a round, pulsing spot.
class HighlightLayer : public engine::Node {
 public:
  static HighlightLayer* create();
  HighlightLayer();

  /// `size` scales the spot's picture, for a screen 420 points wide.
  void setHighlightPos(engine::Vec2 center, float size);
  void Show();
  void Hide();

 private:
  Node* addShade();
  void fadeChildrenTo(float opacity);

  Node* above;
  Node* below;
  Node* left;
  Node* right;
  Node* spot;
};
