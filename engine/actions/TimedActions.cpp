/*
 * Provides the actions that change a node over time. Nearly all are a `Tween`: its `begin`
 * function reads the node when the step starts and returns a tweener, which `advance` then calls
 * with the eased progress. Starting values are therefore read afresh on every start, also in each
 * round of a repeat. The tweeners hold the node by reference, so it must outlive their last call.
 * `Follow` stands apart, as it has no duration of its own.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Sixty frames of 1/60 s must end a one-second step, whichever way their sum is rounded.
constexpr float kTimeTolerance = 1e-4f;

class Tween final : public Action {
 public:
  // An infinite or NaN duration becomes 0, and so does a negative one, so such a step ends on its
  // first advance.
  Tween(float duration, std::function<Tweener(Node&)> begin)
      : duration_(std::isfinite(duration) ? std::max(duration, 0.0f) : 0), begin_(std::move(begin)) {}

  float getDuration() const override { return duration_; }

  void start(Node& target) override {
    elapsed_ = 0;
    if (begin_) tweener_ = begin_(target);
  }

  std::optional<float> advance(ActionContext&, float seconds) override {
    elapsed_ += seconds;
    const bool ended = elapsed_ >= duration_ - kTimeTolerance;
    // The last call gets exactly 1 and bypasses the curve, so the node lands on its end value
    // whatever the easing or rounding.
    if (tweener_) tweener_(ended ? 1 : progress());
    if (!ended) return std::nullopt;
    // The tolerance can end a step slightly early, which would make the leftover negative without
    // the lower bound.
    return std::max(static_cast<float>(elapsed_ - duration_), 0.0f);
  }

  void setCurve(const Curve& curve) override { curve_ = curve; }

 private:
  float progress() const {
    // Never divides by zero: a step of zero duration has already ended when `advance` would ask
    // for this.
    const auto t = static_cast<float>(elapsed_ / duration_);
    return curve_ ? curve_(t) : t;
  }

  float duration_;
  double elapsed_ = 0;
  std::function<Tweener(Node&)> begin_;
  Tweener tweener_;
  Curve curve_;
};

class Follow final : public Action {
 public:
  explicit Follow(Node* leader) : leader_(leader) {}

  float getDuration() const override { return std::numeric_limits<float>::infinity(); }
  void start(Node&) override {}

  std::optional<float> advance(ActionContext& context, float seconds) override {
    // Once the leader is gone, the action ends and returns all of its time, so a sequence can go
    // on.
    if (!leader_) return seconds;
    context.target->setPosition(leader_->getPosition());
    return std::nullopt;
  }

 private:
  WeakPtr<Node> leader_;
};

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
  // De Casteljau's construction: three rounds of mixing neighbouring points. At t = 0 it gives
  // `start`, at t = 1 `end`.
  const Vec2 middle = mix(control1, control2, t);
  return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
}

/// Puts the node at `path(start, t)`, until a later move of this kind takes over.
template <class Path>
ActionPtr absoluteMove(float duration, Path path) {
  return tween(duration, [path](Node& node) -> Tweener {
    // The number from `beginAbsoluteMove` identifies this move. When a later absolute move begins
    // on the node, the check fails and this one stops writing positions, though it still runs for
    // its full time.
    return [&node, path, start = node.getPosition(), move = node.beginAbsoluteMove()](float t) {
      if (node.isLatestAbsoluteMove(move)) node.setPosition(path(start, t));
    };
  });
}

Tweener scaling(Node& node, Vec2 to) {
  return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
    const Vec2 scale = mix(from, to, t);
    node.setScale(scale.x, scale.y);
  };
}

Tweener turning(Node& node, float from, float to) {
  return [&node, from, to](float t) { node.setRotation(mix(from, to, t)); };
}

std::uint8_t mixChannel(float from, float to, float t) {
  return toChannel(mix(from, to, t));
}

}  // namespace

ActionPtr tween(float duration, std::function<Tweener(Node&)> begin) {
  return std::make_unique<Tween>(duration, std::move(begin));
}

ActionPtr delay(float duration) {
  // Without a `begin` function there is no tweener, so the step only counts time.
  return tween(duration, nullptr);
}

ActionPtr moveTo(float duration, Vec2 position) {
  return absoluteMove(duration, [position](Vec2 start, float t) { return mix(start, position, t); });
}

ActionPtr moveBy(float duration, Vec2 offset) {
  // It shifts the node by each frame's share, so that it adds to whatever else moves it.
  return tween(duration, [offset](Node& node) -> Tweener {
    return [&node, offset, applied = Vec2{}](float t) mutable {
      const Vec2 wanted = offset * t;
      // Adds only the difference from what was applied before. For an offset of 10, progress 0.25
      // and then 0.75 shifts the node by 2.5 and then by 5. If an easing overshoots, the surplus
      // is taken back by a negative share.
      node.setPosition(node.getPosition() + (wanted - std::exchange(applied, wanted)));
    };
  });
}

ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
  return absoluteMove(duration,
                      [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

ActionPtr scaleTo(float duration, float scale) {
  return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
  return tween(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

ActionPtr scaleBy(float duration, float factor) {
  return scaleBy(duration, factor, factor);
}

ActionPtr scaleBy(float duration, float factorX, float factorY) {
  return tween(duration, [=](Node& node) {
    // The factors apply to the scale at the start of the step, so repeats compound: a factor of 2
    // run three times ends at 8 times the scale.
    return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
  });
}

ActionPtr rotateTo(float duration, float degrees) {
  return tween(duration, [degrees](Node& node) {
    // Shifts the starting angle by whole turns so that it lies within 180 degrees of the target.
    // From 350 to 10 the remainder of -340 is 20, so it turns from -10 to 10. The node ends at
    // exactly `degrees`.
    return turning(node, degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
  });
}

ActionPtr rotateBy(float duration, float degrees) {
  return tween(duration, [degrees](Node& node) {
    return turning(node, node.getRotation(), node.getRotation() + degrees);
  });
}

ActionPtr fadeTo(float duration, float opacity) {
  return tween(duration, [opacity](Node& node) -> Tweener {
    return [&node, from = node.getOpacity(), opacity](float t) {
      node.setOpacity(mixChannel(from, opacity, t));
    };
  });
}

ActionPtr fadeIn(float duration) {
  // Starts from the node's current opacity, not from 0; a node that is already opaque shows no
  // change.
  return fadeTo(duration, 255);
}

ActionPtr fadeOut(float duration) {
  return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color color) {
  return tween(duration, [color](Node& node) -> Tweener {
    return [&node, from = node.getColor(), color](float t) {
      node.setColor(
          {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    };
  });
}

ActionPtr blink(float duration, int times) {
  return tween(duration, [times](Node& node) -> Tweener {
    return [&node, wasVisible = node.isVisible(), times](float t) {
      // Each cycle is hidden in its first half and shown in its second. With `times` at 2, the
      // node is hidden up to progress 0.25, shown up to 0.5, and then the same again. At 1 the
      // visibility found at the start returns.
      node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f : wasVisible);
    };
  });
}

ActionPtr follow(Node* leader) {
  return std::make_unique<Follow>(leader);
}

}  // namespace engine::act
