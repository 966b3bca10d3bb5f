/*
 * Walks a node tree to change the touch settings of the nodes of one type, and gathers numbered
 * animation frames from the sprite frame cache.
 */
#include "Classes/shell/popups/PopupUtils.h"

#include "engine/core/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/WidgetLayer.h"

using namespace engine;

namespace {

// Visits the node itself, then its children, depth first; the children of a match are visited too.
// A null root does nothing.
template <class T, class Function>
void forEachInTree(Node* node, const Function& function) {
  if (!node) return;
  if (auto* match = dynamic_cast<T*>(node)) function(*match);
  for (const RefPtr<Node>& child : node->getChildren()) forEachInTree<T>(child, function);
}

}  // namespace

void utils::SetListenerSwallow(Node* node, bool swallow) {
  forEachInTree<WidgetLayer>(node, [swallow](WidgetLayer& layer) { layer.setSwallowsTouches(swallow); });
}

void utils::EnableAllWidgets(Node* node, bool enable) {
  forEachInTree<LayoutButton>(node, [enable](LayoutButton& button) { button.setTouchEnabled(enable); });
}

std::vector<RefPtr<SpriteFrame>> SharedMethods::getAnimationFrames(const std::string& prefix, int count) {
  std::vector<RefPtr<SpriteFrame>> frames;
  for (int i = 0; i < count; ++i) {
    // The number has at least two digits: 7 gives 07, 100 gives 100. A missing frame leaves no
    // gap, so later frames move up in the result.
    const std::string name = format("%s%02d.png", prefix.c_str(), i);
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
      frames.emplace_back(frame);
  }
  return frames;
}
