#pragma once

#include "Classes/shell/map/ILazyNode.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

/// One opaque picture of the map. A file that cannot be read shows nothing.
class LazyNodeMap : public ILazyNode {
 public:
  static LazyNodeMap* create(std::string file);
  explicit LazyNodeMap(std::string file) : fileName(std::move(file)) {}

  void asyncLoad() override;
  void forceLoad() override;
  void releaseLoad() override;
  void TouchedEvent(engine::Vec2) override {}
  void releaseViewLoad() override;
  bool isCaching() const override { return caching || isLoaded(); }
  bool isLoaded() const override;

 private:
  void ImageLoaded(engine::Texture* texture);

  std::string fileName;
  bool caching = false;
  engine::RefPtr<engine::Sprite> sprite;
};
