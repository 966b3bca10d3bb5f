#pragma once

namespace engine {

/// Makes all threads allocate from one heap. With one of its own, the picture loader keeps the room of its
/// largest pictures (about 17 MB) for good, and nothing else can use it. Call it before any thread starts.
void shareOneHeap();

}  // namespace engine
