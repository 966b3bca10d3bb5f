/*
 * Shows one picture of the map, loaded either in the background or at once, whichever is asked for
 * first. The sprite has three states: absent, held but detached, and attached. releaseViewLoad
 * only detaches it, so that forceLoad can put it back without reading the file, while releaseLoad
 * also gives up the reference.
 */
#include "Classes/shell/map/LazyNodeMap.h"

#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

LazyNodeMap* LazyNodeMap::create(std::string file) {
  return makeAutoreleased<LazyNodeMap>(std::move(file));
}

bool LazyNodeMap::isLoaded() const {
  return sprite && sprite->getParent();
}

void LazyNodeMap::asyncLoad() {
  if (caching || sprite) return;
  caching = true;
  logDebug("[%s] Image async req", fileName.c_str());
  const auto onLoaded = [self = WeakPtr(this)](Texture* texture) {
    if (self) self->ImageLoaded(texture);
  };
  TextureCache::getInstance()->addImageAsync(fileName, onLoaded, PixelFormat::RGB888);
}

void LazyNodeMap::ImageLoaded(Texture* texture) {
  caching = false;
  // forceLoad may have made the sprite while the request was under way; the late answer must not
  // replace it.
  if (sprite) return;
  logDebug("[%s] Image loaded", fileName.c_str());
  sprite = Sprite::createWithTexture(texture);
  forceLoad();
}

void LazyNodeMap::forceLoad() {
  if (isLoaded()) return;
  if (!sprite) {
    TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGB888);
    sprite = Sprite::create(fileName);
  }
  logDebug("[%s] Image force load", fileName.c_str());
  sprite->setAnchorPoint({});
  addChild(sprite);
}

void LazyNodeMap::releaseViewLoad() {
  if (!isLoaded()) return;
  logDebug("[%s] Image releaseViewLoad", fileName.c_str());
  sprite->removeFromParent();
}

void LazyNodeMap::releaseLoad() {
  if (!sprite) return;
  logDebug("[%s] Image release", fileName.c_str());
  // The field is cleared first, and the returned reference keeps the sprite alive until it has
  // been detached.
  std::exchange(sprite, nullptr)->removeFromParent();
}
