#pragma once

class Boost;

class ICountChanged {
 public:
  /// The boost's count was set or loaded.
  virtual void OnCountChanged(Boost* boost, int count) = 0;

 protected:
  ~ICountChanged() = default;
};
