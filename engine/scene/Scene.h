#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen.
class Scene : public Node {
 public:
  static Scene* create();
  /// A scene whose only child is `layer`.
  static Scene* createWith(Node* layer);
  Scene();

  /// Null for a scene without children.
  Node* getFirstChild() const;
  /// Passes the set-up call to the first child, if that is a layer.
  void setScene();
};

}  // namespace engine
