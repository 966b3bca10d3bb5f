/*
 * Turns one finger and the released keys into calls on the nodes of the running scene. touchDown()
 * asks the nodes under the finger from front to back, and those that claim the touch become
 * followers_, which touchMove() and touchUp() then serve. Handlers may change the scene or the
 * touch itself, so nodes are held by RefPtr during a call and their state is tested again just
 * before it.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Lists the nodes that `wanted` accepts, in the reverse of their drawing order, within subtrees that `open`
/// admits.
template <class Open, class Wanted>
void collect(Node& node, const Open& open, const Wanted& wanted, std::vector<RefPtr<Node>>& found) {
  // A node that is not admitted takes its whole subtree with it.
  if (!open(node)) return;
  const auto& children = node.getChildren();
  auto child = children.rbegin();
  // Relies on children being sorted by ascending z-order. With children at -1, 0 and 2, the order
  // found is 2, 0, the node itself, then -1.
  for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
    collect(**child, open, wanted, found);
  if (wanted(node)) found.emplace_back(&node);
  for (; child != children.rend(); ++child) collect(**child, open, wanted, found);
}

template <class Open, class Wanted>
std::vector<RefPtr<Node>> frontToBack(const Open& open, const Wanted& wanted) {
  std::vector<RefPtr<Node>> found;
  if (Scene* scene = Director::getInstance()->getRunningScene()) collect(*scene, open, wanted, found);
  return found;
}

}  // namespace

InputDispatcher* InputDispatcher::getInstance() {
  static auto* instance = new InputDispatcher;
  return instance;
}

bool InputDispatcher::isAcceptingInput() const {
  const Director* director = Director::getInstance();
  return enabled_ && director->isAnimating() && !director->isChangingScene();
}

std::vector<RefPtr<Node>> InputDispatcher::getTouchTargets(Vec2 location) const {
  return frontToBack(
      [location](const Node& node) { return node.isVisible() && !node.clipsTouchAt(location); },
      [](const Node& node) { return node.isTouchEnabled(); });
}

void InputDispatcher::touchDown(Vec2 location) {
  // Comes before touch_ is overwritten, so the old followers are cancelled with the old touch's
  // locations, even when the new one is refused.
  cancelTouch();
  if (!isAcceptingInput()) return;
  touch_ = {location, location, location};
  for (const RefPtr<Node>& node : getTouchTargets(location)) {
    if (offerTouch(*node)) return offerToWatchingAncestors(*node);
  }
}

/// True when the node swallows the touch.
bool InputDispatcher::offerTouch(Node& node) {
  // A child with a negative z-order is asked after its parent, so the parent may already follow
  // when the child's ancestors are offered the touch. Testing follows() keeps it from being
  // entered twice.
  if (!node.isRunning() || !node.isTouchEnabled() || follows(&node)) return false;
  const TouchClaim claim = node.onTouchBegan(touch_);
  if (claim != TouchClaim::Ignore) followers_.emplace_back(&node);
  return claim == TouchClaim::Swallow;
}

void InputDispatcher::offerToWatchingAncestors(const Node& node) {
  // The climb goes on to the root whatever the ancestors answer; a Swallow here stops nothing.
  for (RefPtr<Node> ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (ancestor->watchesTouchesOfDescendants()) offerTouch(*ancestor);
  }
}

void InputDispatcher::touchMove(Vec2 location) {
  if (!isAcceptingInput()) return cancelTouch();
  moveTo(location);
  // A copy, because a handler may capture or cancel the touch.
  for (const WeakPtr<Node>& follower : std::vector(followers_)) {
    const RefPtr<Node> node = follower.get();
    // An earlier handler in this loop may have captured the touch, and a node that was cancelled
    // by that must not hear of a move.
    if (node && follows(node) && node->isRunning() && node->isTouchEnabled()) node->onTouchMoved(touch_);
  }
}

void InputDispatcher::touchUp(Vec2 location) {
  moveTo(location);
  // The list is emptied before any handler runs, so a handler that calls cancelTouch() cannot end
  // the touch a second time for the same node.
  for (const WeakPtr<Node>& follower : std::exchange(followers_, {})) {
    const RefPtr<Node> node = follower.get();
    if (!node) continue;
    // Asked anew for each follower, as a handler may have switched input off; the remaining
    // followers are then cancelled.
    if (isAcceptingInput() && node->isRunning() && node->isTouchEnabled()) {
      node->onTouchEnded(touch_);
    } else {
      node->onTouchCancelled(touch_);
    }
  }
}

void InputDispatcher::cancelTouch() {
  captureTouch(nullptr);
}

void InputDispatcher::captureTouch(const Node* captor) {
  for (const WeakPtr<Node>& follower : std::exchange(followers_, {})) {
    const RefPtr<Node> node = follower.get();
    if (!node) continue;
    // The captor stays only if it was following already; capturing does not make it a follower. A
    // null captor matches no node here, so every living follower is cancelled.
    if (node == captor) {
      followers_.push_back(follower);
    } else {
      node->onTouchCancelled(touch_);
    }
  }
}

void InputDispatcher::keyReleased(Key key) {
  if (!isAcceptingInput()) return;
  const auto listens = [](const Node& node) { return node.isRunning() && node.isKeyEnabled(); };
  // Keys ignore visibility and are not swallowed: all nodes that still listen when their turn
  // comes are told.
  for (const RefPtr<Node>& node : frontToBack([](const Node&) { return true; }, listens)) {
    if (listens(*node)) node->onKeyReleased(key);
  }
}

bool InputDispatcher::follows(const Node* node) const {
  return std::ranges::any_of(followers_, [node](const WeakPtr<Node>& follower) { return follower == node; });
}

void InputDispatcher::moveTo(Vec2 location) {
  // Moving from (1, 1) to (4, 1) leaves (1, 1) as the previous location; the start location stays.
  touch_.previousLocation = std::exchange(touch_.location, location);
}

}  // namespace engine
