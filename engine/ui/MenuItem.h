#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A button that gets its touches from the Menu it is a child of. Its anchor is its middle.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;

  MenuItem();

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getCallback() const { return callback_; }

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  /// Whether a finger put on it now would press it, if nothing in front took the touch.
  bool isTouchable() const;

  /// The finger came onto the item.
  virtual void selected() { selected_ = true; }
  /// The finger left it, or was lifted.
  virtual void unselected() { selected_ = false; }
  /// Runs the call-back of an enabled item.
  virtual void activate();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
