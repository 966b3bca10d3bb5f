#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/scene/Scheduler.h"

/// Carries one answer of the host from whatever thread gives it to the game thread, which polls for it.
template <class Answer>
class PendingAnswer {
 public:
  /// `timerKey` names the poll in the scheduler.
  explicit constexpr PendingAnswer(const char* timerKey) : timerKey(timerKey) {}

  /// From any thread. It replaces an answer that has not been taken.
  void post(Answer newAnswer) { exchange(std::move(newAnswer)); }

  /// Runs `poll` every frame until it takes an answer. One that came while nobody waited was meant for an
  /// earlier question, and is dropped.
  void await(std::function<void()> poll) {
    if (!isAwaited()) exchange(std::nullopt);
    engine::Scheduler::getInstance()->schedule(timerKey, 0, [poll = std::move(poll)](float) { poll(); });
  }

  bool isAwaited() const { return engine::Scheduler::getInstance()->isScheduled(timerKey); }

  /// The answer, if it has come; that ends the wait.
  std::optional<Answer> take() {
    std::optional<Answer> taken = exchange(std::nullopt);
    if (taken) engine::Scheduler::getInstance()->unschedule(timerKey);
    return taken;
  }

 private:
  std::optional<Answer> exchange(std::optional<Answer> next) {
    const std::lock_guard lock(mutex);
    return std::exchange(answer, std::move(next));
  }

  const char* timerKey;
  std::mutex mutex;
  std::optional<Answer> answer;
};
