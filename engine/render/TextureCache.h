#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shares textures by file name. The cache holds one reference to each; whoever keeps a texture holds
/// another.
class TextureCache {
 public:
  using LoadCallback = std::function<void(Texture*)>;

  static TextureCache* getInstance();
  virtual ~TextureCache();

  /// Null for a missing or damaged file, which is logged once.
  Texture* addImage(const std::string& file);
  /// Caches a decoded picture under `key`; if the key is taken, returns the texture that has it.
  Texture* addImage(Image image, const std::string& key);
  /// Null unless it is cached.
  Texture* getTextureForKey(const std::string& key) const;

  /// Decodes on the loader thread and calls back on the game thread, one texture a frame, in the order of
  /// asking; at once if the texture is cached. A file that cannot be decoded is logged and never calls back.
  /// The call-back may outlive its screen, so it should hold a WeakPtr.
  virtual void addImageAsync(const std::string& file, LoadCallback callback, PixelFormat format);
  /// For tools on stepped time: each frame waits for the loader, so that a run does not depend on its speed.
  void setWaitsForLoader(bool waits) { waitsForLoader_ = waits; }

  void setDefaultPixelFormat(PixelFormat format) { defaultFormat_ = format; }

  /// Frees the textures that nothing but the cache holds.
  void removeUnusedTextures();
  /// When on, that happens once a second.
  void setScheduleReleaseUnused(bool on) { scheduleReleaseUnused_ = on; }
  bool getScheduleReleaseUnused() const { return scheduleReleaseUnused_; }

 private:
  struct Request;

  TextureCache();
  void releaseUnused(float dt);
  void deliverLoadedImage();
  Texture* finishLoad(Request& request);
  Texture* remember(const std::string& key, Texture* texture);

  std::unordered_map<std::string, RefPtr<Texture>> textures_;
  std::deque<std::unique_ptr<Request>> requests_;
  PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
  bool scheduleReleaseUnused_ = false;
  bool waitsForLoader_ = false;
};

}  // namespace engine
