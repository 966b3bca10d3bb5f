#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Holds one reference. It converts to and from a plain pointer, which never owns anything.
/// `T` may be incomplete wherever the pointer is only declared, read, copied or destroyed.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) { retain(); }
  template <class U>
  requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  ~RefPtr() {
    if (counted_) counted_->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }
  void reset() { *this = nullptr; }

 private:
  void retain() {
    if (counted_) counted_->retain();
  }
  void swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  Ref* counted_ = nullptr;
};

/// A new object whose only reference is the one returned.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  RefPtr<T> object(new T(std::forward<Args>(args)...));
  object->release();
  return object;
}

}  // namespace engine
