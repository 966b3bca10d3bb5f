/*
 * Keeps a tree of nodes, with their transforms, drawing order, timers and life cycle. A parent
 * owns its children by counted references, and a child points back with a plain pointer that is
 * cleared on parting. `children_` stays sorted by z-order, which drawing relies on. A node goes
 * from outside to entering to inside; `addChild` brings a newcomer up to its parent's stage, and
 * `removeChild` makes it exit first.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

}  // namespace

Node* Node::create() {
  return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
  // A child held elsewhere outlives its parent and must not keep a dangling pointer.
  for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
}

void Node::scaleToWidth(float width) {
  if (const float own = getContentSize().width; own > 0) setScale(width / own);
}

void Node::scaleToHeight(float height) {
  if (const float own = getContentSize().height; own > 0) setScale(height / own);
}

void Node::scaleToCover(Size size) {
  // Sets a scale for each axis, of which the larger then serves for both. A 100 by 200 node
  // covering 300 by 400 gets 3 and 2, so it ends up 300 by 600.
  stretchTo(size);
  setScale(std::max(scale_.x, scale_.y));
}

void Node::stretchTo(Size size) {
  const Size own = getContentSize();
  if (own.width > 0 && own.height > 0) setScale(size.width / own.width, size.height / own.height);
}

Rect Node::getBoundingBox() const {
  return getTransformToParent().apply(Rect({}, getContentSize()));
}

Rect Node::getWorldBoundingBox() const {
  return getTransformToWorld().apply(Rect({}, getContentSize()));
}

Affine Node::getTransformToParent() const {
  Affine transform{scale_.x, 0, 0, scale_.y, 0, 0};
  if (const float degrees = getRotation(); degrees != 0) {
    // Negated because mathematical angles run anticlockwise, whereas a positive rotation here
    // turns clockwise.
    const Vec2 turn = Vec2::fromAngle(-toRadians(degrees));
    transform = Affine{turn.x, turn.y, -turn.y, turn.x, 0, 0} * transform;
  }
  const Vec2 pivot = getContentSize().at(anchor_.x, anchor_.y);
  // Places the node so that its anchor stays put under scaling and rotation. For a 100 by 100 node
  // at (200, 200), anchored at its centre and scaled by 2, the origin is (100, 100), or (150, 150)
  // if positioned by its corner.
  const Vec2 origin = getPosition() + (positionedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot);
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::getTransformToWorld() const {
  // Walks up to the root on every call; nothing is cached.
  return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
  return getTransformToWorld().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return getTransformToWorld().inverted().apply(worldPoint);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
  return Rect({}, getContentSize()).contains(convertToNodeSpace(worldPoint));
}

bool Node::isShown() const {
  return visible_ && (!parent_ || parent_->isShown());
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (child) child->tag_ = tag;
  addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder) {
  assert(child != this);
  if (!child) return;
  // The old parent may hold the last reference, which `removeFromParent` gives up.
  const RefPtr<Node> keepAlive = child;
  // Moving a node must not stop its tasks, so this skips `cleanup`.
  child->removeFromParent(Cleanup::Pause);
  child->zOrder_ = zOrder;
  child->parent_ = this;
  insertInOrder(child);
  if (isRunning()) child->onEnter();
  // If the parent is still entering, its own call will reach the child later. The child's stage is
  // checked because its enter handler may have taken it out again.
  if (stage_ == Stage::Inside && child->stage_ == Stage::Entering) child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(RefPtr<Node> child) {
  // Goes behind its equals, so that children of the same order are drawn in the order of adding.
  const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
  children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, Cleanup cleanup) {
  if (!child || child->parent_ != this) return;
  const RefPtr<Node> keepAlive = child;
  // The child exits while it is still attached, so its handler can reach the parent.
  if (child->isRunning()) child->onExit();
  if (cleanup == Cleanup::Stop) child->cleanup();
  if (child->parent_ != this) return;  // Its exit handler has moved it already.
  child->parent_ = nullptr;
  children_.erase(std::ranges::find(children_, child, &RefPtr<Node>::get));
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
  removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
  // Iterates over a copy, since each removal changes `children_`.
  for (const RefPtr<Node>& child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name) {
  // Searches depth first, beginning with this node, and returns the first match.
  if (name_ == name) return this;
  for (const RefPtr<Node>& child : children_) {
    if (Node* found = child->findByName(name)) return found;
  }
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (!parent_) return;
  // Erasing drops the parent's reference, which may be the last. The node has to be out of the
  // list before it is inserted, as the search for its new place needs a sorted list.
  RefPtr<Node> self = this;
  parent_->children_.erase(std::ranges::find(parent_->children_, this, &RefPtr<Node>::get));
  parent_->insertInOrder(std::move(self));
}

/// Goes over a copy, because a handler may add and remove children; the stage keeps any from being told
/// twice.
template <class Function>
void Node::forEachChildAt(Stage stage, Function function) {
  for (const RefPtr<Node>& child : std::vector(children_)) {
    if (child->parent_ == this && child->stage_ == stage) std::invoke(function, *child);
  }
}

void Node::onEnter() {
  stage_ = Stage::Entering;
  forEachChildAt(Stage::Outside, &Node::onEnter);
}

void Node::onEnterTransitionDidFinish() {
  stage_ = Stage::Inside;
  forEachChildAt(Stage::Entering, &Node::onEnterTransitionDidFinish);
}

void Node::onExit() {
  stage_ = Stage::Outside;
  // Two passes, because a scene can be left before its entry is complete, with children at either
  // stage.
  forEachChildAt(Stage::Inside, &Node::onExit);
  forEachChildAt(Stage::Entering, &Node::onExit);
}

void Node::cleanup() {
  tasks_.stopAll();
  for (const RefPtr<Node>& child : children_) child->cleanup();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
  tasks_.startTimer(key, interval, true, std::move(tick));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> tick) {
  tasks_.startTimer(key, delay, false, std::move(tick));
}

void Node::scheduleUpdate() {
  // A repeated call keeps the timer that is already there.
  if (!isScheduled(kUpdateKey)) schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  const Affine toWorld = parentToWorld * getTransformToParent();
  bool drawn = false;
  for (const RefPtr<Node>& child : children_) {
    if (!child->visible_) continue;
    // The node draws itself once, just before its first visible child of order 0 or more. With
    // children at -1, 0 and 2, the sequence is -1, the node, 0, 2.
    if (child->zOrder_ >= 0 && !std::exchange(drawn, true)) draw(renderer, toWorld);
    child->visit(renderer, toWorld);
  }
  // Reached undrawn when there are no visible children or all of them lie behind the node.
  if (!drawn) draw(renderer, toWorld);
}

}  // namespace engine
