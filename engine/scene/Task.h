#pragma once

#include <string>

#include "engine/actions/Action.h"

namespace engine {

class TaskList;

/// One running action or timer. The scheduler owns it, and frees it between frames once it has ended, so
/// it may be stopped from inside its own call-back.
class Task {
 public:
  static std::unique_ptr<Task> forAction(TaskList& list, ActionPtr action, int tag);
  static std::unique_ptr<Task> forTimer(TaskList& list, std::string_view key, float interval, bool repeats,
                                        std::function<void(float)> tick);
  virtual ~Task() = default;

  virtual bool isAction() const { return false; }
  virtual bool isActionTagged(int) const { return false; }
  virtual bool isTimerNamed(std::string_view) const { return false; }

  /// Does nothing while the task's node is outside the running scene.
  void update(float seconds);
  virtual void stop();
  bool hasEnded() const { return list_ == nullptr; }

 protected:
  explicit Task(TaskList& list) : list_(&list) {}
  virtual void advance(float seconds) = 0;

 private:
  TaskList* list_;
};

}  // namespace engine
