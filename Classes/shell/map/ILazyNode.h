#pragma once

#include "engine/scene/Node.h"

/// A node whose content is loaded, shown, hidden and released on demand.
class ILazyNode : public engine::Node {
 public:
  /// Loads in the background, and shows the content when it has arrived.
  virtual void asyncLoad() = 0;
  /// Shows the content now.
  virtual void forceLoad() = 0;
  /// Lets go of the content.
  virtual void releaseLoad() = 0;
  virtual void TouchedEvent(engine::Vec2 point) = 0;
  /// Takes the content out of sight, but keeps it.
  virtual void releaseViewLoad() = 0;
  virtual bool isCaching() const = 0;
  virtual bool isLoaded() const = 0;
};
