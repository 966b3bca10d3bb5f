#pragma once

namespace engine {

class TexturePage;

/// For as long as it lives, drawing goes to a page and pixels are read from it. May nest.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(const TexturePage& page);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

 private:
  unsigned framebuffer_ = 0;
  int previous_ = 0;
};

}  // namespace engine
