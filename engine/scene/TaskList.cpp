/*
 * Starts, finds and stops the tasks of one owner. A new task is noted here as a plain pointer,
 * while the scheduler takes ownership. Stopping goes through `stopIf` to the task's own `stop`,
 * which calls back into `forget`. The queries therefore leave out ended tasks, even those the
 * scheduler has yet to free.
 */
#include "engine/scene/TaskList.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"
#include "engine/scene/Task.h"

namespace engine {

template <class Predicate>
void TaskList::stopIf(Predicate matches) {
  // Backwards, because a task that stops takes itself off the list.
  for (std::size_t i = tasks_.size(); i-- > 0;) {
    if (matches(*tasks_[i])) tasks_[i]->stop();
  }
}

void TaskList::startAction(ActionPtr action, int tag) {
  if (action) start(Task::forAction(*this, std::move(action), tag));
}

void TaskList::stopActions() {
  stopIf([](const Task& task) { return task.isAction(); });
}

// `Node::kNoTag` is matched like another tag, so passing it stops the untagged actions.
void TaskList::stopActions(int tag) {
  stopIf([tag](const Task& task) { return task.isActionTagged(tag); });
}

bool TaskList::hasAction(int tag) const {
  return std::ranges::any_of(tasks_, [tag](const Task* task) { return task->isActionTagged(tag); });
}

int TaskList::getActionCount() const {
  return static_cast<int>(std::ranges::count_if(tasks_, &Task::isAction));
}

void TaskList::startTimer(std::string_view key, float interval, bool repeats,
                          std::function<void(float)> tick) {
  // This must come first: afterwards it would stop the new timer as well, which has the same key.
  stopTimer(key);
  start(Task::forTimer(*this, key, interval, repeats, std::move(tick)));
}

void TaskList::stopTimers() {
  stopIf([](const Task& task) { return !task.isAction(); });
}

void TaskList::stopTimer(std::string_view key) {
  stopIf([key](const Task& task) { return task.isTimerNamed(key); });
}

bool TaskList::hasTimer(std::string_view key) const {
  return std::ranges::any_of(tasks_, [key](const Task* task) { return task->isTimerNamed(key); });
}

void TaskList::stopAll() {
  stopIf([](const Task&) { return true; });
}

void TaskList::start(std::unique_ptr<Task> task) {
  // The pointer is taken before the move empties `task`.
  tasks_.push_back(task.get());
  Scheduler::getInstance()->add(std::move(task));
}

void TaskList::forget(Task* task) {
  std::erase(tasks_, task);
}

}  // namespace engine
