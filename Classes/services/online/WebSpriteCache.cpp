/*
 * Holds up to ten textures by key in one map shared by all sprites.
 */
#include "Classes/services/online/WebSpriteCache.h"

#include "engine/render/Texture.h"

using namespace engine;

WebSpriteCache* WebSpriteCache::getInstance() {
  static auto* instance = new WebSpriteCache;
  return instance;
}

Texture* WebSpriteCache::get(const std::string& key) const {
  const auto entry = textures.find(key);
  return entry == textures.end() ? nullptr : entry->second.get();
}

void WebSpriteCache::put(const std::string& key, Texture* texture) {
  // Taken before the erase, which might otherwise release this very texture if the entry dropped
  // was its last holder.
  RefPtr<Texture> held = texture;
  if (!textures.contains(key) && textures.size() >= kCapacity) textures.erase(textures.begin());
  textures[key] = std::move(held);
}
