/*
 * Advances one action or timer by a frame's time and ends it when its work is over. `Task::update`
 * passes over ended tasks and those whose node is outside the running scene, then calls the
 * subclass's `advance`. Stopping clears the list pointer, which is what marks a task as ended, and
 * takes the task off its list.
 */
#include "engine/scene/Task.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

class ActionTask final : public Task {
 public:
  ActionTask(TaskList& list, ActionPtr action, int tag)
      : Task(list), action_(std::move(action)), context_{list.getNode()}, tag_(tag) {}

  bool isAction() const override { return true; }
  bool isActionTagged(int tag) const override { return tag == tag_; }

  void stop() override {
    context_.state = ActionContext::State::Stopped;
    Task::stop();
  }

 private:
  void advance(float seconds) override {
    // Starting waits for the first frame that advances the action, not for the moment it is
    // queued.
    if (!std::exchange(started_, true)) action_->start(*context_.target);
    // The state is checked too, since the action may have been stopped during the call; a second
    // `stop` then finds no list and does nothing.
    if (action_->advance(context_, seconds) || context_.state != ActionContext::State::Running) stop();
  }

  ActionPtr action_;
  ActionContext context_;
  int tag_;
  bool started_ = false;
};

class TimerTask final : public Task {
 public:
  TimerTask(TaskList& list, std::string_view key, float interval, bool repeats,
            std::function<void(float)> tick)
      : Task(list),
        key_(key),
        interval_(interval),
        dueIn_(interval),
        repeats_(repeats),
        tick_(std::move(tick)) {}

  bool isTimerNamed(std::string_view key) const override { return key == key_; }

 private:
  /// Lets a timer of one frame's length fire on every frame of a display that is not quite regular.
  static constexpr float kTolerance = 0.002f;

  void advance(float seconds) override {
    // With an interval of 0.5 and frames of 0.2, the third frame brings `dueIn_` to -0.1: the tick
    // gets 0.6, and the next is due in 0.4.
    sinceLastTick_ += seconds;
    dueIn_ -= seconds;
    if (dueIn_ > kTolerance) return;
    // Lateness is carried over, so that the timer keeps its pace, but missed ticks are not made up for.
    dueIn_ = std::max(dueIn_ + interval_, 0.0f);
    // A one-shot leaves its list before the call, so its key already counts as unscheduled inside
    // the call-back.
    if (!repeats_) stop();
    tick_(std::exchange(sinceLastTick_, 0));
  }

  std::string key_;
  float interval_;
  float dueIn_;
  float sinceLastTick_ = 0;
  bool repeats_;
  std::function<void(float)> tick_;
};

}  // namespace

std::unique_ptr<Task> Task::forAction(TaskList& list, ActionPtr action, int tag) {
  return std::make_unique<ActionTask>(list, std::move(action), tag);
}

std::unique_ptr<Task> Task::forTimer(TaskList& list, std::string_view key, float interval, bool repeats,
                                     std::function<void(float)> tick) {
  return std::make_unique<TimerTask>(list, key, interval, repeats, std::move(tick));
}

void Task::update(float seconds) {
  if (hasEnded()) return;
  Node* node = list_->getNode();
  if (node && !node->isRunning()) return;
  // The call-back may drop the last other reference to the node.
  const RefPtr<Node> keepAlive = node;
  advance(seconds);
}

void Task::stop() {
  if (list_) std::exchange(list_, nullptr)->forget(this);
}

}  // namespace engine
