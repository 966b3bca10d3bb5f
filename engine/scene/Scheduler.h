#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

class Task;
class TaskList;

/// Runs every action and timer, in the order in which they were started. Nodes reach it through their own
/// methods; the timers here are for owners that are not nodes, and never pause.
class Scheduler {
 public:
  static Scheduler* getInstance();

  /// Calls `tick` with the time since its last call, every `interval` seconds (0: every frame), until it is
  /// unscheduled. Keys are shared by the whole program; using one again replaces its timer.
  void schedule(std::string_view key, float interval, std::function<void(float)> tick);
  void unschedule(std::string_view key);
  bool isScheduled(std::string_view key) const;

  /// Runs `function` on the game thread in the next frame. The one call here that any thread may make.
  void post(std::function<void()> function);

  /// One frame: actions, then updates and timers, then what was posted.
  void update(float seconds);

 private:
  friend class TaskList;
  using Queue = std::vector<std::unique_ptr<Task>>;

  Scheduler();
  void add(std::unique_ptr<Task> task);
  void runPosted();

  Queue actions_;
  Queue timers_;
  std::unique_ptr<TaskList> ownTimers_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
