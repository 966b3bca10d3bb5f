#include "engine/core/Ref.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

std::size_t liveCount = 0;

std::vector<Ref*>& pool() {
  static auto* objects = new std::vector<Ref*>;
  return *objects;
}

}  // namespace

Ref::Ref() {
  ++liveCount;
}

Ref::~Ref() {
  if (lifeSign_) *lifeSign_ = false;
  --liveCount;
}

void Ref::release() {
  assert(references_ > 0);
  if (--references_ > 0) return;
  // Weak pointers go null before any destructor runs, and a destructor that briefly retains
  // its own object must not free it a second time.
  if (lifeSign_) *lifeSign_ = false;
  references_ = 1;
  delete this;
}

void Ref::autorelease() {
  pool().push_back(this);
}

std::size_t Ref::getLiveCount() {
  return liveCount;
}

void Ref::drainAutoreleasePool() {
  // By index: a destructor may add to the pool.
  for (std::size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
  pool().clear();
}

const std::shared_ptr<bool>& Ref::getLifeSign() {
  if (!lifeSign_) lifeSign_ = std::make_shared<bool>(true);
  return lifeSign_;
}

}  // namespace engine
