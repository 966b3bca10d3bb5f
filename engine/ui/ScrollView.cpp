#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How far a finger must go, in window points, before it is a drag and no longer a tap.
constexpr float kDragThreshold = 12;
/// The share of the finger's way that content beyond its edge follows.
constexpr float kOverscrollGive = 0.4f;

// Each is the time in which something falls to 1/e: the weight of an old speed sample, a fling's speed within
// and beyond the edges, and the distance beyond an edge.
constexpr float kSpeedMemorySeconds = 0.04f;
constexpr float kFrictionSeconds = 0.35f;
constexpr float kOverscrollFrictionSeconds = 0.03f;
constexpr float kSpringSeconds = 0.08f;

// In points a second.
constexpr float kMaxSpeed = 9000;
constexpr float kRestSpeed = 15;
/// A touch on content that is faster than this only stops it, and presses nothing.
constexpr float kCatchSpeed = 200;
constexpr float kRestOvershoot = 0.5f;

constexpr std::string_view kMotionTimer = "ScrollView::motion";
constexpr int kGlideTag = 902;

float decay(float seconds, float lifetime) {
  return std::exp(-seconds / lifetime);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container, Direction direction) {
  return makeAutoreleased<ScrollView>(viewSize, container, direction);
}

ScrollView::ScrollView(Size viewSize, Node* container, Direction direction)
    : container_(container), direction_(direction) {
  Node::setContentSize(viewSize);
  Node::setTouchEnabled(true);
  setAnchorPoint({0.5f, 0.5f});
  setPositionedByCorner(true);
  addChild(container);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
  renderer.pushClip(Rect({}, getContentSize()), parentToWorld * getTransformToParent());
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

void ScrollView::onExit() {
  setContentOffset(clampOffset(getContentOffset()));
  Node::onExit();
}

// The offset.

Vec2 ScrollView::getMinContentOffset() const {
  const Size view = getContentSize();
  const Size content = container_->getContentSize();
  return {std::min(view.width - content.width, 0.0f), std::min(view.height - content.height, 0.0f)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const Vec2 least = getMinContentOffset();
  return {std::clamp(offset.x, least.x, 0.0f), std::clamp(offset.y, least.y, 0.0f)};
}

float ScrollView::getOvershoot() const {
  return along(getContentOffset() - clampOffset(getContentOffset()));
}

void ScrollView::setContentOffset(Vec2 offset) {
  stopMoving();
  moveContentTo(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
  stopMoving();
  const act::Tweener glide = [this, from = getContentOffset(), offset](float progress) {
    moveContentTo(mix(from, offset, progress));
  };
  runAction(act::tween(duration, [glide](Node&) { return glide; }), kGlideTag);
}

void ScrollView::moveContentTo(Vec2 offset) {
  if (!bounceable_) offset = clampOffset(offset);
  if (offset == getContentOffset()) return;
  container_->setPosition(offset);
  onScrolled();
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::moveContentBy(float distance) {
  const Vec2 axis = direction_ == Direction::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  moveContentTo(getContentOffset() + axis * distance);
}

void ScrollView::stopMoving() {
  speed_ = 0;
  unschedule(kMotionTimer);
  stopActionByTag(kGlideTag);
}

// Dragging.

TouchClaim ScrollView::onTouchBegan(const Touch& touch) {
  if (!containsWorldPoint(touch.location)) return TouchClaim::Ignore;
  const bool caughtInFlight = std::abs(speed_) > kCatchSpeed;
  stopMoving();
  dragging_ = false;
  if (caughtInFlight) beginDrag();
  return TouchClaim::Swallow;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Vec2 from = touch.previousLocation;
  if (!dragging_) {
    if (std::abs(along(touch.location - touch.startLocation)) < kDragThreshold) return;
    from = touch.startLocation;
    beginDrag();
  }
  const float distance = along(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
  draggedThisFrame_ += distance;
  moveContentBy(getOvershoot() == 0 ? distance : distance * kOverscrollGive);
}

void ScrollView::onTouchEnded(const Touch&) {
  startCoasting();
}

void ScrollView::onTouchCancelled(const Touch&) {
  speed_ = 0;
  startCoasting();
}

void ScrollView::beginDrag() {
  dragging_ = true;
  draggedThisFrame_ = 0;
  InputDispatcher::getInstance()->captureTouch(this);
  schedule(kMotionTimer, 0, [this](float seconds) { measureDragSpeed(seconds); });
}

/// By frames, not by touch events, so that a finger that rests before it is lifted flings nothing.
void ScrollView::measureDragSpeed(float seconds) {
  if (seconds <= 0) return;
  const float latest = std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -kMaxSpeed, kMaxSpeed);
  speed_ = mix(latest, speed_, decay(seconds, kSpeedMemorySeconds));
}

// Inertia and the spring.

void ScrollView::startCoasting() {
  dragging_ = false;
  schedule(kMotionTimer, 0, [this](float seconds) { coast(seconds); });
}

void ScrollView::coast(float seconds) {
  const float overshoot = getOvershoot();
  if (std::abs(speed_) < kRestSpeed && std::abs(overshoot) < kRestOvershoot) {
    return setContentOffset(clampOffset(getContentOffset()));
  }
  const float friction = overshoot == 0 ? kFrictionSeconds : kOverscrollFrictionSeconds;
  const float lostSpeed = speed_ * (1 - decay(seconds, friction));
  const Vec2 before = getContentOffset();
  speed_ -= lostSpeed;
  moveContentBy(lostSpeed * friction - overshoot * (1 - decay(seconds, kSpringSeconds)));
  if (seconds > 0 && getContentOffset() == before) speed_ = 0;  // It has run into an edge.
}

}  // namespace engine
