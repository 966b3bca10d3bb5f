#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every reference-counted object. A new object has one reference, which belongs to whoever made it.
/// Counts are not atomic: these objects live on the game thread.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++references_; }
  void release();
  /// Hands one reference to the pool, which drops it at the end of the frame.
  void autorelease();
  int getReferenceCount() const { return references_; }

  static std::size_t getLiveCount();
  static void drainAutoreleasePool();

 protected:
  Ref();

 private:
  template <class T>
  friend class WeakPtr;

  /// True for as long as the object lives; made when the first weak pointer asks for it.
  const std::shared_ptr<bool>& getLifeSign();

  int references_ = 1;
  std::shared_ptr<bool> lifeSign_;
};

/// A new object that lives until the end of the frame, unless something retains it.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

/// The body of a two-step `create()`: constructs, then calls `init(args...)`. Null when that fails.
template <class T, class... Args>
T* makeInitialised(Args&&... args) {
  T* object = makeAutoreleased<T>();
  return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
