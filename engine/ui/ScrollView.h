#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  /// After every change of the content's offset, whoever made it.
  virtual void scrollViewDidScroll(ScrollView* view) = 0;

 protected:
  ~ScrollViewDelegate() = default;
};

/// A window onto a larger container, which the finger drags and flings along one axis. A drag that starts on
/// a button inside it cancels the tap. Like a layer, it is positioned by its corner and scaled about its
/// centre.
class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  /// `container` becomes its child; its content size is the extent that can be scrolled over.
  static ScrollView* create(Size viewSize, Node* container, Direction direction);
  ScrollView(Size viewSize, Node* container, Direction direction);

  Node* getContainer() const { return container_; }
  Direction getDirection() const { return direction_; }
  /// Not owned.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  /// Whether the content can be pulled past its edges, and springs back. On at first.
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }

  /// The container's position: (0, 0) shows its bottom-left corner, and scrolling on makes it negative.
  Vec2 getContentOffset() const { return container_->getPosition(); }
  Vec2 getMinContentOffset() const;
  /// Both end a fling. Content that does not bounce is kept within its edges.
  void setContentOffset(Vec2 offset);
  void setContentOffsetInDuration(Vec2 offset, float duration);

  void onExit() override;
  TouchClaim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  bool clipsTouchAt(Vec2 worldPoint) const override { return !containsWorldPoint(worldPoint); }
  bool watchesTouchesOfDescendants() const override { return true; }
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  /// Runs before the delegate is told.
  virtual void onScrolled() {}
  /// The component of `v` on the scrolling axis.
  float along(Vec2 v) const { return direction_ == Direction::Horizontal ? v.x : v.y; }
  Vec2 clampOffset(Vec2 offset) const;

 private:
  void moveContentTo(Vec2 offset);
  void moveContentBy(float distance);
  /// How far the content lies beyond its nearer edge; 0 within the edges.
  float getOvershoot() const;
  void stopMoving();
  void beginDrag();
  void measureDragSpeed(float seconds);
  void startCoasting();
  void coast(float seconds);

  RefPtr<Node> container_;
  Direction direction_;
  ScrollViewDelegate* delegate_ = nullptr;
  bool bounceable_ = true;
  bool dragging_ = false;
  float draggedThisFrame_ = 0;
  /// In points a second.
  float speed_ = 0;
};

}  // namespace engine
