#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Length.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// An element of a layout (docs/layouts.md). Its anchor is its middle.
///
/// A widget's own picture or text is not among its children: it is drawn between those of negative z and the
/// others, and it alone takes the widget's colour and opacity. Any node can be a child. Visible, enabled,
/// touch-enabled, bright and focused are separate states.
class Widget : public Node {
 public:
  /// `Ended` is a click. A finger lifted outside the widget gives `Canceled`.
  using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

  static Widget* create();
  Widget();

  /// A copy with copies of all the widgets below it, without their handlers.
  Widget* clone() const;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// A widget that is not bright looks disabled.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  /// A focused widget looks pressed, with or without a finger on it.
  void setFocused(bool focused);
  bool isFocused() const { return focused_; }

  /// Each replaces the previous handler. `onClick` also switches touch on.
  void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
  void onClick(std::function<void()> handler);

  /// Whether a finger put on it now would press it, if nothing in front took the touch.
  bool isTouchable() const;

  /// These keep following the parent's size, until a plain position or size is set.
  void setRelativePosition(RelativePair position);
  void setRelativeSize(RelativePair size);
  RelativePair getRelativePosition() const;

  using Node::setPosition;
  void setPosition(Vec2 position) override;
  /// Until it is given a size, a widget has that of its picture or text.
  void setContentSize(Size size) override;
  bool hasGivenSize() const { return hasGivenSize_; }

  TouchClaim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  enum class PressState { Normal, Pressed, Disabled };

  PressState getPressState() const;
  /// Calls the one of the next three that fits the current state.
  void applyPressState();
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  /// Runs right before the handler hears of a click.
  virtual void onClicked() {}

  /// The size of the widget's picture or text, which it takes unless it was given one.
  void setNaturalSize(Size size);
  virtual void onSizeChanged() {}

  /// Draws one of the widget's own pictures or texts, a node without a parent.
  static void drawPart(Node& part, Color color, Renderer& renderer, const Affine& toWorld);

  /// A new widget of the same class.
  virtual Widget* createBlank() const { return create(); }
  /// `source` is of this widget's class.
  virtual void copySpecialProperties(const Widget& /*source*/) {}

 private:
  void copyCommonProperties(const Widget& source);
  void resize(Size size);
  void followParent();
  void changeLook(bool& state, bool value);
  void notify(TouchEventType type);

  TouchHandler touchHandler_;
  std::optional<RelativePair> relativePosition_;
  std::optional<RelativePair> relativeSize_;
  bool hasGivenSize_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool focused_ = false;
  bool underFinger_ = false;
};

}  // namespace engine
