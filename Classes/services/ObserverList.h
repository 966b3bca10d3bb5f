#pragma once

#include <algorithm>
#include <vector>

/// Observers in the order they were added, each once. They are not owned.
template <class Observer>
class ObserverList {
 public:
  void add(Observer* observer) {
    if (!contains(observer)) observers.push_back(observer);
  }

  bool remove(Observer* observer) { return std::erase(observers, observer) > 0; }

  /// `tell` may change the list. An observer removed before its turn is passed over: it may be gone.
  template <class Tell>
  void forEach(Tell tell) const {
    for (Observer* observer : std::vector(observers)) {
      if (contains(observer)) tell(*observer);
    }
  }

 private:
  bool contains(Observer* observer) const {
    return std::ranges::find(observers, observer) != observers.end();
  }

  std::vector<Observer*> observers;
};
