#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Points at a reference-counted object without keeping it alive, and reads as null once it is gone:
/// `[self = WeakPtr(this)] { if (self) self->refresh(); }`
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  WeakPtr(T* object) : object_(object), alive_(object ? object->getLifeSign() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  void reset() { *this = nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
