#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Cuts its children off at its content rectangle (at the upright box around it, if it is rotated). May nest.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Size size);

  void visit(Renderer& renderer, const Affine& parentToWorld) override;
};

}  // namespace engine
