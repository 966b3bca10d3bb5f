/*
 * Reads sprite sheets into frames and keeps them by name. A sheet's records share one texture, and
 * readFrame() turns each into a frame that addSpriteFrame() names and stores. The stored frames
 * hold their texture, so it does not count as unused in the texture cache.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

SpriteFrame* readFrame(const Value& record, Texture* texture) {
  const Rect rect(record["x"].asInt(), record["y"].asInt(), record["width"].asInt(),
                  record["height"].asInt());
  // Without these entries the frame counts as untrimmed, and its full size is that of the
  // rectangle.
  const Size fullSize(record["fullWidth"].asFloat(rect.size.width),
                      record["fullHeight"].asFloat(rect.size.height));
  // `top` is measured downwards but the offset from the bottom: a full height of 100, a top of 10
  // and a height of 60 give 30.
  const Vec2 offset(record["left"].asInt(), fullSize.height - record["top"].asInt() - rect.size.height);
  const float zoom = record["zoom"].asFloat(1);
  // The zoom scales only the size on show; `rect` stays in the texture's pixels.
  return SpriteFrame::createTrimmed(texture, rect, {offset * zoom, rect.size * zoom}, fullSize * zoom);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache instance;
  return &instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
  // The name is noted before reading, so a sheet that proves damaged is not tried again.
  if (!loadedSheets_.insert(plist).second) return;
  FileUtils* files = FileUtils::getInstance();
  const Value sheet = loadPlistAsset(plist);
  if (!sheet["texture"].isString() || !sheet["frames"].isDictionary()) return files->reportDamaged(plist);
  if (!texture)
    texture = TextureCache::getInstance()->addImage(files->findBeside(plist, sheet["texture"].asString()));
  for (const auto& [name, record] : sheet["frames"].asDictionary())
    addSpriteFrame(readFrame(record, texture), name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frame->setName(name);
  // Replaces an earlier frame of the same name; sprites showing that one keep their own copy of
  // its texture and rectangles.
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace engine
