#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// Maps an action's time to its progress, both from 0 to 1.
using Curve = std::function<float(float)>;

/// What all the steps of one running action share.
struct ActionContext {
  enum class State {
    Running,
    Draining,  ///< The action removed its own node: only the instant steps that follow may still run.
    Stopped,
  };

  Node* target = nullptr;
  State state = State::Running;
};

/// Something done to a node over time. Made by the functions of Actions.h, owned by whatever runs it.
class Action {
 public:
  virtual ~Action() = default;

  /// In seconds; infinite for an endless action.
  virtual float getDuration() const = 0;
  /// Rewinds. Called right before the first `advance`, and again for each round of a repeat.
  virtual void start(Node& target) = 0;
  /// Gives the part of `seconds` that was left over if the action has now ended, otherwise nothing.
  virtual std::optional<float> advance(ActionContext& context, float seconds) = 0;
  virtual void setCurve(const Curve&) {}
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
