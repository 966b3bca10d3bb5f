#include "engine/core/Heap.h"

#include <malloc.h>

namespace engine {

void shareOneHeap() {
  // Other C libraries have no heap for each thread.
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine
