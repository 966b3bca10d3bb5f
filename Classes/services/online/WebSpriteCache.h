#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {
class Texture;
}

/// Keeps a few fetched pictures, so that cells and markers that are rebuilt while scrolling show them at
/// once.
class WebSpriteCache {
 public:
  static constexpr std::size_t kCapacity = 10;

  static WebSpriteCache* getInstance();

  /// Null when it has none.
  engine::Texture* get(const std::string& key) const;
  /// A new key in a full cache takes the place of the smallest one.
  void put(const std::string& key, engine::Texture* texture);

 private:
  WebSpriteCache() = default;

  std::map<std::string, engine::RefPtr<engine::Texture>> textures;
};
