#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

class DecodeJob;
class Texture;

/// Puts pictures on the graphics card before they are needed, so that the frame which first shows one does
/// not stall. They are decoded on the loader thread one at a time, which keeps the memory in flight small.
class TexturePreloader {
 public:
  static TexturePreloader* getInstance();

  /// Holds the file's texture for the rest of the run. Pictures take their turns, and so their places on the
  /// shared pages, in the order of adding; one that is drawn sooner does not wait for its turn.
  void add(const std::string& file);
  /// Stores at most one picture, and never waits. The director calls it before it draws.
  void advance();

 private:
  struct Entry {
    std::string file;
    RefPtr<Texture> texture;
  };

  void startNext();

  std::vector<Entry> entries_;
  size_t startedCount_ = 0;
  std::shared_ptr<DecodeJob> job_;  ///< That of the entry last started, until it is stored.
};

}  // namespace engine
