#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/TaskList.h"

namespace engine {

class Renderer;

/// What becomes of the actions and timers of a subtree that is removed.
enum class Cleanup { Stop, Pause };

/// An element of the scene graph. A parent owns its children. y is up, positive rotation is clockwise, and
/// children are placed from their parent's bottom-left corner.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static Node* create();
  Node();
  ~Node() override;

  // Placement.

  virtual void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, getPositionY())); }
  void setPositionY(float y) { setPosition(Vec2(getPositionX(), y)); }
  virtual Vec2 getPosition() const { return position_; }
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }

  virtual void setRotation(float degrees) { rotation_ = degrees; }
  virtual float getRotation() const { return rotation_; }

  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScaleX(float x) { scale_.x = x; }
  float getScale() const { return scale_.x; }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  /// Scale evenly, so that the content has this width or height. A node without content keeps its scale.
  void scaleToWidth(float width);
  void scaleToHeight(float height);
  /// The least even scale at which the content covers `size`.
  void scaleToCover(Size size);
  /// Scales each axis on its own.
  void stretchTo(Size size);

  /// The point, as fractions of the content size, that lies at the position and stays put under scale and
  /// rotation.
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Vec2 getAnchorPoint() const { return anchor_; }
  /// Makes the position that of the unscaled bottom-left corner; the anchor then only centres scale and
  /// rotation.
  void setPositionedByCorner(bool byCorner) { positionedByCorner_ = byCorner; }

  virtual void setContentSize(Size size) { contentSize_ = size; }
  virtual Size getContentSize() const { return contentSize_; }
  /// In the parent's space, with scale and rotation.
  Rect getBoundingBox() const;
  Rect getWorldBoundingBox() const;

  virtual Affine getTransformToParent() const;
  Affine getTransformToWorld() const;
  Vec2 convertToWorldSpace(Vec2 point) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  bool containsWorldPoint(Vec2 worldPoint) const;

  // Looks. Neither colour nor opacity reaches the children.

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  /// Whether this node and all its ancestors are visible.
  bool isShown() const;
  virtual void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
  std::uint8_t getOpacity() const { return color_.a; }
  /// Sets the tint and leaves the opacity as it is.
  virtual void setColor(Color color) { color_ = color.withAlpha(color_.a); }
  /// The tint, with the opacity as its alpha.
  Color getColor() const { return color_; }

  // The tree.

  /// A child that has a parent already moves here, with its actions. Null is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  /// Unless something else holds it, the child is gone when these return.
  void removeChild(Node* child, Cleanup cleanup = Cleanup::Stop);
  void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Stop);
  void removeAllChildren(Cleanup cleanup = Cleanup::Stop);
  void removeFromParent(Cleanup cleanup = Cleanup::Stop);

  Node* getParent() const { return parent_; }
  /// In drawing order: by z, and in the order of adding within one z.
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  /// Looks at direct children only.
  Node* getChildByTag(int tag) const;
  /// The first node of that name in this subtree, this node included, depth first.
  Node* findByName(std::string_view name);

  /// Negative z draws behind the parent. The node goes in front of its siblings of the same z.
  void setZOrder(int zOrder);
  int getZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

  // Life in the running scene. An override calls its base.

  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  /// Stops the actions and timers of the whole subtree.
  virtual void cleanup();
  bool isRunning() const { return stage_ != Stage::Outside; }

  // Actions and timers. They wait while the node is outside the running scene, and end with it.

  void runAction(ActionPtr action, int tag = kNoTag) { tasks_.startAction(std::move(action), tag); }
  void stopAllActions() { tasks_.stopActions(); }
  void stopActionByTag(int tag) { tasks_.stopActions(tag); }
  bool hasAction(int tag) const { return tasks_.hasAction(tag); }
  int getRunningActionCount() const { return tasks_.getActionCount(); }
  bool hasRunningActions() const { return getRunningActionCount() > 0; }

  /// Calls `tick` with the time since its last call, every `interval` seconds (0: every frame).
  /// Using a key again replaces this node's timer of that key.
  void schedule(std::string_view key, float interval, std::function<void(float)> tick);
  void scheduleOnce(std::string_view key, float delay, std::function<void(float)> tick);
  void unschedule(std::string_view key) { tasks_.stopTimer(key); }
  /// Stops the calls to `update` as well.
  void unscheduleAll() { tasks_.stopTimers(); }
  bool isScheduled(std::string_view key) const { return tasks_.hasTimer(key); }
  /// Has `update` called every frame.
  void scheduleUpdate();
  virtual void update(float /*seconds*/) {}

  /// Lets the move actions tell whether a later one has taken the node over.
  unsigned beginAbsoluteMove() { return ++absoluteMoves_; }
  bool isLatestAbsoluteMove(unsigned move) const { return move == absoluteMoves_; }

  // Input. A node's switches are its own: they do not affect its children. Hidden subtrees get no touches.

  virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeyEnabled(bool enabled) { keyEnabled_ = enabled; }
  bool isKeyEnabled() const { return keyEnabled_; }

  /// Offered every touch that nothing in front has swallowed, wherever it lands: the node does its own hit
  /// test.
  virtual TouchClaim onTouchBegan(const Touch&) { return TouchClaim::Ignore; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  virtual void onKeyReleased(Key) {}
  /// True keeps a touch at that point from this node and all of its subtree.
  virtual bool clipsTouchAt(Vec2 /*worldPoint*/) const { return false; }
  /// True has the node offered the touches that its descendants swallow, too.
  virtual bool watchesTouchesOfDescendants() const { return false; }

  // Drawing. It must not change the tree.

  /// Draws the subtree; not called on a hidden node. An override can wrap its base in a clip or a target.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);
  /// Draws this node alone, between its children of negative z and the others.
  virtual void draw(Renderer&, const Affine& /*toWorld*/) {}

 private:
  enum class Stage : std::uint8_t { Outside, Entering, Inside };

  void insertInOrder(RefPtr<Node> child);
  template <class Function>
  void forEachChildAt(Stage stage, Function function);

  bool visible_ = true;
  bool positionedByCorner_ = false;
  bool touchEnabled_ = false;
  bool keyEnabled_ = false;
  Stage stage_ = Stage::Outside;
  int zOrder_ = 0;
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_;
  Size contentSize_;
  float rotation_ = 0;
  Color color_;
  int tag_ = kNoTag;
  unsigned absoluteMoves_ = 0;
  Node* parent_ = nullptr;
  std::vector<RefPtr<Node>> children_;
  std::string name_;
  TaskList tasks_{this};
};

}  // namespace engine
