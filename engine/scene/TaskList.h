#pragma once

#include <string_view>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Task;

/// The running actions and timers of one owner. They stop with the list, and never keep a node alive.
class TaskList {
 public:
  /// Without a node the list takes timers only.
  explicit TaskList(Node* node) : node_(node) {}
  TaskList(const TaskList&) = delete;
  TaskList& operator=(const TaskList&) = delete;
  ~TaskList() { stopAll(); }

  Node* getNode() const { return node_; }

  void startAction(ActionPtr action, int tag);
  void stopActions();
  void stopActions(int tag);
  bool hasAction(int tag) const;
  int getActionCount() const;

  void startTimer(std::string_view key, float interval, bool repeats, std::function<void(float)> tick);
  void stopTimers();
  void stopTimer(std::string_view key);
  bool hasTimer(std::string_view key) const;

  void stopAll();

 private:
  friend class Task;

  void start(std::unique_ptr<Task> task);
  void forget(Task* task);
  template <class Predicate>
  void stopIf(Predicate matches);

  Node* node_;
  std::vector<Task*> tasks_;
};

}  // namespace engine
