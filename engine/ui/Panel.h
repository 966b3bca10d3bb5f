#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that groups others. It can have a colour behind them, and cut them off at its edges.
class Panel : public Widget {
 public:
  static Panel* create();

  void setFill(Color fill) { fill_ = fill; }
  void setClipping(bool clipping) { clipping_ = clipping; }

  bool clipsTouchAt(Vec2 worldPoint) const override { return clipping_ && !containsWorldPoint(worldPoint); }
  void visit(Renderer& renderer, const Affine& parentToWorld) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  Widget* createBlank() const override { return create(); }
  void copySpecialProperties(const Widget& source) override;

 private:
  Color fill_ = kBlack.withAlpha(0);
  bool clipping_ = false;
};

}  // namespace engine
