/*
 * Combines actions into sequences, parallel groups and repeats, and hands easing curves down to
 * their parts. Time flows through `advance`: a part that ends returns the seconds it didn't use,
 * and the combination passes them on or returns them in turn, so no time is lost at the joints.
 * All parts share one `ActionContext`, through which a step that removes the node limits what may
 * still run.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using State = ActionContext::State;

/// Whether a step may run, given what the steps before it have done to the action.
bool mayRun(const Action& step, const ActionContext& context) {
  // While draining, only steps of zero duration pass; once stopped, none do. The state is checked
  // before each step, since the step before may have changed it.
  return context.state == State::Running || (context.state == State::Draining && step.getDuration() == 0);
}

class Group : public Action {
 public:
  // Nulls are dropped here, so the loops over `parts_` needn't check for them.
  explicit Group(std::vector<ActionPtr> parts) : parts_(std::move(parts)) { std::erase(parts_, nullptr); }

  void setCurve(const Curve& curve) override {
    for (const ActionPtr& part : parts_) part->setCurve(curve);
  }

 protected:
  std::vector<ActionPtr> parts_;
};

class Sequence final : public Group {
 public:
  using Group::Group;

  float getDuration() const override {
    float sum = 0;
    for (const ActionPtr& step : parts_) sum += step->getDuration();
    return sum;
  }

  void start(Node&) override {
    current_ = 0;
    currentStarted_ = false;
  }

  std::optional<float> advance(ActionContext& context, float seconds) override {
    // One call can pass through several steps. With steps of 0.5 s and 0.3 s, advancing by 0.7
    // ends the first and gives the second the remaining 0.2, after which it is still running.
    for (; current_ < parts_.size(); ++current_, currentStarted_ = false) {
      Action& step = *parts_[current_];
      if (!mayRun(step, context)) return std::nullopt;
      // A step starts only when its turn comes, so it reads the node as the steps before left it.
      if (!std::exchange(currentStarted_, true)) step.start(*context.target);
      const auto leftOver = step.advance(context, seconds);
      if (!leftOver) return std::nullopt;
      seconds = *leftOver;
    }
    return seconds;
  }

 private:
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

class Spawn final : public Group {
 public:
  using Group::Group;

  float getDuration() const override {
    float longest = 0;
    for (const ActionPtr& part : parts_) longest = std::max(longest, part->getDuration());
    return longest;
  }

  void start(Node& target) override {
    ended_.assign(parts_.size(), false);
    for (const ActionPtr& part : parts_) part->start(target);
  }

  std::optional<float> advance(ActionContext& context, float seconds) override {
    // The part that ends last leaves the least time over: parts of 0.2 s and 0.5 s advanced by 0.6
    // leave 0.4 and 0.1, and the group returns 0.1. An empty group returns all of its time.
    float leastLeftOver = seconds;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (ended_[i] || !mayRun(*parts_[i], context)) continue;
      if (const auto leftOver = parts_[i]->advance(context, seconds)) {
        ended_[i] = true;
        leastLeftOver = std::min(leastLeftOver, *leftOver);
      }
    }
    // Parts held back by `mayRun` also count as not ended, so the group doesn't report an end
    // while any of them is pending.
    if (std::ranges::count(ended_, false) > 0) return std::nullopt;
    return leastLeftOver;
  }

 private:
  std::vector<bool> ended_;
};

class Repeat final : public Action {
 public:
  /// Endless without `times`.
  Repeat(ActionPtr body, std::optional<int> times) : body_(std::move(body)), times_(times) {}

  float getDuration() const override {
    return times_ ? body_->getDuration() * static_cast<float>(*times_)
                  : std::numeric_limits<float>::infinity();
  }

  void start(Node&) override {
    roundsDone_ = 0;
    roundStarted_ = false;
  }

  std::optional<float> advance(ActionContext& context, float seconds) override {
    // Leftover time goes into the next round: a body of 0.25 s advanced by 0.6 completes two
    // rounds and is 0.1 s into the third.
    while (!times_ || roundsDone_ < *times_) {
      if (!mayRun(*body_, context)) return std::nullopt;
      if (!std::exchange(roundStarted_, true)) body_->start(*context.target);
      const auto leftOver = body_->advance(context, seconds);
      if (!leftOver) return std::nullopt;
      seconds = *leftOver;
      // Makes the next round call `start` again, so its steps read fresh starting values from the
      // node.
      roundStarted_ = false;
      // An endless body of 0.1 s advanced by 0.35 has 0.25 left after one round; that is dropped,
      // and the next round begins with the next call. A body of zero duration thus runs once per
      // call.
      if (times_) {
        ++roundsDone_;
      } else if (seconds >= body_->getDuration()) {
        // An endless repeat never tries to catch up on whole rounds: a very short one would never be done.
        return std::nullopt;
      }
    }
    return seconds;
  }

  void setCurve(const Curve& curve) override { body_->setCurve(curve); }

 private:
  ActionPtr body_;
  std::optional<int> times_;
  int roundsDone_ = 0;
  bool roundStarted_ = false;
};

// Null stays null, so an eased step that was left out can still be dropped by `sequence` or
// `spawn`.
ActionPtr withCurve(ActionPtr action, const Curve& curve) {
  if (action) action->setCurve(curve);
  return action;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
  return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
  // A negative count becomes 0, which ends at once without starting the body.
  return action ? std::make_unique<Repeat>(std::move(action), std::max(times, 0)) : nullptr;
}

ActionPtr forever(ActionPtr action) {
  return action ? std::make_unique<Repeat>(std::move(action), std::nullopt) : nullptr;
}

ActionPtr ease(Easing easing, ActionPtr action) {
  return withCurve(std::move(action), [easing](float t) { return applyEasing(easing, t); });
}

ActionPtr easeIn(float rate, ActionPtr action) {
  return withCurve(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

ActionPtr easeOut(float rate, ActionPtr action) {
  return easeIn(1 / rate, std::move(action));
}

}  // namespace engine::act
