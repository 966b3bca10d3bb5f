#pragma once

#include "Classes/shell/map/ILazyNode.h"
#include "engine/render/PixelFormat.h"

namespace engine {
class Armature;
class Texture;
}  // namespace engine

/// An animated figure for the map, which is built once its sheets have loaded and plays when it is touched.
class LazyNodeArmature : public ILazyNode {
 public:
  struct Recipe {
    /// Runs when all sheets are in the frame cache.
    std::function<void()> onLoaded;
    /// Each sheet, and its picture at the same position.
    std::vector<std::string> plists;
    std::vector<std::string> images;
    std::string touchMovement;
    std::string idleMovement;
    engine::Size touchSize;
    engine::PixelFormat pixelFormat = engine::PixelFormat::RGBA8888;
    std::function<engine::Armature*(LazyNodeArmature*)> makeArmature;
  };

  /// Null unless there is a sheet for each picture.
  static LazyNodeArmature* create(Recipe recipe);
  explicit LazyNodeArmature(Recipe recipe);

  /// The armature's parent, by which it is placed.
  engine::Node* GetBatch() const { return batch; }
  /// Null until it has loaded.
  engine::Armature* GetArmature() const { return armature; }

  void asyncLoad() override;
  void forceLoad() override;
  void releaseLoad() override {}
  /// `point` is in this node's space.
  void TouchedEvent(engine::Vec2 point) override;
  void releaseViewLoad() override;
  bool isCaching() const override { return caching; }
  bool isLoaded() const override;

 private:
  void ImageLoaded(const std::string& plist, engine::Texture* texture);

  Recipe recipe;
  engine::Node* batch;
  engine::RefPtr<engine::Armature> armature;
  std::size_t loadedCount = 0;
  bool caching = false;
  bool viewReleased = true;
};
