#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The actions. Durations are in seconds, angles in clockwise degrees. An action reads the values it starts
/// from when its step begins. It runs on one node: to use it twice, make it twice.
namespace engine::act {

// Composing. Null steps are left out.

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs its parts side by side, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
  return spawn(listOf(std::move(first), std::move(rest)...));
}

// Easing. On a composed action it applies to each of the parts.

ActionPtr ease(Easing easing, ActionPtr action);
/// Progress is time to the power of `rate`.
ActionPtr easeIn(float rate, ActionPtr action);
/// Progress is time to the power of 1 / `rate`.
ActionPtr easeOut(float rate, ActionPtr action);

// Instant steps.

ActionPtr call(std::function<void()> function);
/// Like `call`, with the node that runs the action.
ActionPtr callWithNode(std::function<void(Node*)> function);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
/// Removes the node with clean-up. Instant steps that follow it in a sequence still run.
ActionPtr removeSelf();

// Timed steps.

ActionPtr delay(float duration);
/// Of two moves to a point that overlap in time, the one begun later wins. Relative moves add up.
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
/// A cubic curve.
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float factorX, float factorY);
/// Turns the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr fadeTo(float duration, float opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color color);
/// Hides and shows the node `times` times, and leaves it as visible as it found it.
ActionPtr blink(float duration, int times);
/// Gives the node its leader's position every frame, for as long as the leader lives.
ActionPtr follow(Node* leader);

/// Sets a node's state for a progress from 0 to 1 (and a little beyond, under some easings).
using Tweener = std::function<void(float progress)>;
/// A timed step of one's own: `begin` is called as the step begins, reads what it needs and returns the
/// tweener.
ActionPtr tween(float duration, std::function<Tweener(Node&)> begin);

}  // namespace engine::act
