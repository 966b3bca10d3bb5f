#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window, positioned by its corner and scaled about its centre. Once its touch switch
/// is on it hears of every touch that nothing in front of it swallows.
class Layer : public Node {
 public:
  static Layer* create();
  Layer();

  /// The second step of creation, where virtual calls work. False abandons the creation.
  virtual bool init() { return true; }
  /// The set-up call: whoever makes a scene for a layer calls it, through the scene, before showing it.
  virtual void setScene() {}

  /// Whether the nodes behind this layer are kept from its touches. Off by default.
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
  bool swallowsTouches() const { return swallowsTouches_; }

  virtual void onTouchesBegan(const Touch&) {}
  virtual void onTouchesMoved(const Touch&) {}
  virtual void onTouchesEnded(const Touch&) {}
  virtual void onTouchesCancelled(const Touch&) {}

  TouchClaim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { onTouchesMoved(touch); }
  void onTouchEnded(const Touch& touch) override { onTouchesEnded(touch); }
  void onTouchCancelled(const Touch& touch) override { onTouchesCancelled(touch); }

 private:
  bool swallowsTouches_ = false;
};

}  // namespace engine
