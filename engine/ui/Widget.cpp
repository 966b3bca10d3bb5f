/*
 * Gives widgets their look, layout and touch handling. The look is derived from `bright_`,
 * `focused_` and `underFinger_`; setters and touches change these through `changeLook`, which
 * calls a hook only when the resulting state differs. Layout keeps optional relative values, and
 * `resize` passes a new size down to child widgets through `followParent`. A touch is checked
 * against the widget layers above, then changes the look and is reported to the handler.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/WidgetLayer.h"

namespace engine {
namespace {

const WidgetLayer* findWidgetLayerAbove(const Node& node) {
  // Starts at the parent, so that a layer asking about itself finds the next one up and the
  // recursion below ends.
  for (const Node* above = node.getParent(); above; above = above->getParent()) {
    if (const auto* layer = dynamic_cast<const WidgetLayer*>(above)) return layer;
  }
  return nullptr;
}

bool layersAboveAllowTouch(const Node& node) {
  const WidgetLayer* layer = findWidgetLayerAbove(node);
  // Layers can be nested, and one that refuses is enough to block the touch. A widget under no
  // layer is allowed.
  return !layer || (layer->letsWidgetsTakeTouches() && layersAboveAllowTouch(*layer));
}

}  // namespace

Widget* Widget::create() {
  return makeAutoreleased<Widget>();
}

Widget::Widget() {
  setAnchorPoint({0.5f, 0.5f});
}

Widget* Widget::clone() const {
  Widget* copy = createBlank();
  // Common properties go first, because the special ones may depend on them: a text arranges
  // itself by the size copied here. The states are copied without `changeLook`, so the look has to
  // be applied by hand afterwards.
  copy->copyCommonProperties(*this);
  copy->copySpecialProperties(*this);
  copy->applyPressState();
  for (const RefPtr<Node>& child : getChildren()) {
    // Children that are not widgets are left out of the copy.
    if (const auto* widget = dynamic_cast<const Widget*>(child.get())) copy->addChild(widget->clone());
  }
  return copy;
}

// Leaves out the touch handler and `underFinger_`, so a copy made during a press does not start
// out pressed by that finger.
void Widget::copyCommonProperties(const Widget& source) {
  setName(source.getName());
  setTag(source.getTag());
  setZOrder(source.getZOrder());
  setPosition(source.getPosition());
  setAnchorPoint(source.getAnchorPoint());
  setScale(source.getScaleX(), source.getScaleY());
  setRotation(source.getRotation());
  setVisible(source.isVisible());
  setColor(source.getColor());
  setOpacity(source.getOpacity());
  setTouchEnabled(source.isTouchEnabled());
  // Must follow `setPosition`, which clears the relative position.
  relativePosition_ = source.relativePosition_;
  relativeSize_ = source.relativeSize_;
  hasGivenSize_ = source.hasGivenSize_;
  enabled_ = source.enabled_;
  bright_ = source.bright_;
  focused_ = source.focused_;
  // `setContentSize` would clear the relative size and mark the size as given.
  resize(source.getContentSize());
}

void Widget::drawPart(Node& part, Color color, Renderer& renderer, const Affine& toWorld) {
  part.setColor(color);
  part.setOpacity(color.a);
  part.visit(renderer, toWorld);
}

// States.

void Widget::setBright(bool bright) {
  changeLook(bright_, bright);
}

void Widget::setFocused(bool focused) {
  changeLook(focused_, focused);
}

void Widget::changeLook(bool& state, bool value) {
  // `state` refers to one of the fields that `getPressState` reads, so the state is taken before
  // and after the write. Focusing a widget that is already under the finger calls no hook.
  const PressState before = getPressState();
  state = value;
  if (getPressState() != before) applyPressState();
}

Widget::PressState Widget::getPressState() const {
  // Outranks the other two: a widget that is not bright looks disabled even under a finger.
  if (!bright_) return PressState::Disabled;
  return focused_ || underFinger_ ? PressState::Pressed : PressState::Normal;
}

void Widget::applyPressState() {
  switch (getPressState()) {
    case PressState::Normal: return onPressStateChangedToNormal();
    case PressState::Pressed: return onPressStateChangedToPressed();
    case PressState::Disabled: return onPressStateChangedToDisabled();
  }
}

// Position and size.

void Widget::setRelativePosition(RelativePair position) {
  relativePosition_ = position;
  followParent();
}

void Widget::setRelativeSize(RelativePair size) {
  relativeSize_ = size;
  hasGivenSize_ = true;
  followParent();
}

RelativePair Widget::getRelativePosition() const {
  return relativePosition_.value_or(RelativePair{{.points = getPositionX()}, {.points = getPositionY()}});
}

void Widget::setPosition(Vec2 position) {
  relativePosition_.reset();
  Node::setPosition(position);
}

void Widget::setContentSize(Size size) {
  relativeSize_.reset();
  hasGivenSize_ = true;
  resize(size);
}

void Widget::setNaturalSize(Size size) {
  // A size once given, in points or relative, wins over the natural one.
  if (!hasGivenSize_ && size != getContentSize()) resize(size);
}

// Runs down the tree: a child with a relative size resizes in turn and passes its new size on,
// while one with only a relative position just moves.
void Widget::resize(Size size) {
  Node::setContentSize(size);
  onSizeChanged();
  for (const RefPtr<Node>& child : getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child.get())) widget->followParent();
  }
}

void Widget::followParent() {
  const Size parentSize = getParent() ? getParent()->getContentSize() : Size();
  // The widget's own `setPosition` would erase the relative position that this is computed from;
  // `resize` spares the relative size in the same way.
  if (relativePosition_) Node::setPosition(relativePosition_->pointIn(parentSize));
  if (relativeSize_) resize(relativeSize_->sizeIn(parentSize));
}

// Touches.

void Widget::onClick(std::function<void()> handler) {
  setTouchEnabled(true);
  setTouchHandler([handler = std::move(handler)](Widget*, TouchEventType type) {
    // `onTouchEnded` sends this type only for a lift on a widget that is still touchable; other
    // endings arrive as `Canceled`.
    if (type == TouchEventType::Ended) handler();
  });
}

bool Widget::isTouchable() const {
  return enabled_ && isTouchEnabled() && isRunning() && isShown() && layersAboveAllowTouch(*this);
}

TouchClaim Widget::onTouchBegan(const Touch& touch) {
  if (!containsWorldPoint(touch.location) || !isTouchable()) return TouchClaim::Ignore;
  const WidgetLayer* layer = findWidgetLayerAbove(*this);
  // Settled before `notify`, whose handler might change the layer or take the widget out of it.
  const TouchClaim claim = !layer || layer->swallowsTouches() ? TouchClaim::Swallow : TouchClaim::Share;
  changeLook(underFinger_, true);
  notify(TouchEventType::Began);
  return claim;
}

void Widget::onTouchMoved(const Touch& touch) {
  // The finger may leave and return during one touch, and only its place at the last change counts
  // when it is lifted.
  changeLook(underFinger_, containsWorldPoint(touch.location));
  notify(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
  // Whatever switched the widget off while the finger was down has the last word.
  if (!underFinger_ || !isTouchable()) return onTouchCancelled(touch);
  // The pressed look ends first and `onClicked` runs next, so the handler already sees what they
  // changed.
  changeLook(underFinger_, false);
  onClicked();
  notify(TouchEventType::Ended);
}

void Widget::onTouchCancelled(const Touch&) {
  changeLook(underFinger_, false);
  notify(TouchEventType::Canceled);
}

void Widget::notify(TouchEventType type) {
  // A copy, because the handler may replace itself.
  if (const TouchHandler handler = touchHandler_) handler(this, type);
}

}  // namespace engine
