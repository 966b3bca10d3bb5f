#include "engine/scene/Scheduler.h"

#include "engine/scene/Task.h"
#include "engine/scene/TaskList.h"

namespace engine {
namespace {

using Queue = std::vector<std::unique_ptr<Task>>;

/// Runs the first `count` tasks. By index, because they may add to the queue.
void run(Queue& queue, std::size_t count, float seconds) {
  for (std::size_t i = 0; i < count; ++i) queue[i]->update(seconds);
}

void removeEnded(Queue& queue) {
  // Destroyed only once the queue is whole again: a task's captures may own nodes, whose ends start tasks.
  Queue ended;
  for (auto& task : queue) {
    if (task->hasEnded()) ended.push_back(std::move(task));
  }
  if (!ended.empty()) std::erase(queue, nullptr);
}

}  // namespace

Scheduler* Scheduler::getInstance() {
  static auto* instance = new Scheduler;
  return instance;
}

Scheduler::Scheduler() : ownTimers_(std::make_unique<TaskList>(nullptr)) {}

void Scheduler::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
  ownTimers_->startTimer(key, interval, true, std::move(tick));
}

void Scheduler::unschedule(std::string_view key) {
  ownTimers_->stopTimer(key);
}

bool Scheduler::isScheduled(std::string_view key) const {
  return ownTimers_->hasTimer(key);
}

void Scheduler::post(std::function<void()> function) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(function));
}

void Scheduler::update(float seconds) {
  // Whatever is started during this frame waits for the next.
  const std::size_t actionCount = actions_.size();
  const std::size_t timerCount = timers_.size();
  run(actions_, actionCount, seconds);
  run(timers_, timerCount, seconds);
  runPosted();
  removeEnded(actions_);
  removeEnded(timers_);
}

void Scheduler::add(std::unique_ptr<Task> task) {
  (task->isAction() ? actions_ : timers_).push_back(std::move(task));
}

void Scheduler::runPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(postedMutex_);
    due.swap(posted_);
  }
  for (const auto& function : due) function();
}

}  // namespace engine
