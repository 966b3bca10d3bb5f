/*
 * Puts a clip around the ordinary visit of the node, so it holds for the whole subtree; each push
 * must keep its matching pop.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Size size) {
  auto* node = makeAutoreleased<ClippingNode>();
  node->setContentSize(size);
  return node;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  renderer.pushClip({{}, getContentSize()}, parentToWorld * getTransformToParent());
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

}  // namespace engine
