#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/WeakPtr.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Takes touches and keys from the platform and offers them to the running scene's nodes, front to back.
/// Every node that claims a touch is told of its end exactly once: as ended, or as cancelled.
class InputDispatcher {
 public:
  static InputDispatcher* getInstance();

  /// The switch for all input. Input is also off, whatever the switch says, during a scene transition.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isAcceptingInput() const;

  void touchDown(Vec2 location);
  void touchMove(Vec2 location);
  void touchUp(Vec2 location);
  void cancelTouch();
  void keyReleased(Key key);

  /// Cancels the current touch for every node but this one: a scroll view's drag overrides a tap.
  void captureTouch(const Node* node);

  /// The nodes that would be offered a touch at this point, front to back.
  std::vector<RefPtr<Node>> getTouchTargets(Vec2 location) const;

 private:
  InputDispatcher() = default;
  bool offerTouch(Node& node);
  void offerToWatchingAncestors(const Node& node);
  bool follows(const Node* node) const;
  void moveTo(Vec2 location);

  bool enabled_ = true;
  Touch touch_;
  std::vector<WeakPtr<Node>> followers_;
};

}  // namespace engine
