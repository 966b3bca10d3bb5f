/*
 * Shares textures by key, loads them at once or through a queue, and drops those that nothing else
 * holds. addImage() answers from the map, or creates the texture and remembers it. addImageAsync()
 * queues a request, and a timer delivers the queue from its front, at most one request a call,
 * with finishLoad() making the texture. A second timer sweeps out unused textures while
 * scheduleReleaseUnused_ is set.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/GlView.h"
#include "engine/render/ImageLoader.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

constexpr std::string_view kReleaseTimer = "TextureCache::releaseUnused";
constexpr std::string_view kDeliveryTimer = "TextureCache::deliverLoadedImage";
constexpr float kReleaseSeconds = 1;

}  // namespace

struct TextureCache::Request {
  std::string file;
  LoadCallback callback;
  PixelFormat format;
  std::shared_ptr<DecodeJob> job{};  ///< Null when there is nothing for the loader to do.
};

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

TextureCache::TextureCache() {
  Scheduler::getInstance()->schedule(kReleaseTimer, kReleaseSeconds, [this](float dt) { releaseUnused(dt); });
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::remember(const std::string& key, Texture* texture) {
  // A failure is not remembered, so the next request for the key tries again.
  if (texture) textures_[key] = texture;
  return texture;
}

Texture* TextureCache::addImage(const std::string& file) {
  // A texture already cached is returned whatever its pixel format.
  if (Texture* cached = getTextureForKey(file)) return cached;
  return remember(file, Texture::createWithFile(file, defaultFormat_));
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  if (Texture* cached = getTextureForKey(key)) return cached;
  return remember(key, Texture::createWithImage(std::move(image), defaultFormat_));
}

void TextureCache::addImageAsync(const std::string& file, LoadCallback callback, PixelFormat format) {
  if (Texture* cached = getTextureForKey(file)) {
    // For a cached texture the callback runs before this function returns; otherwise it runs
    // later, from the delivery timer.
    if (callback) callback(cached);
    return;
  }
  Request request{file, std::move(callback), format};
  const bool isQueued =
      std::ranges::any_of(requests_, [&](const auto& other) { return other->file == file; });
  // No job is made without a view, where pixels would not be needed, nor for a file already
  // queued, whose texture the earlier request should leave in the cache. An unreadable file gets
  // none either; finishLoad() then takes the ordinary way.
  if (GlView::getCurrent() && !isQueued) {
    auto bytes = FileUtils::getInstance()->readAsset(file);
    if (bytes) request.job = ImageLoader::getInstance()->decode(std::move(*bytes));
  }
  // The timer runs only while requests are waiting, which is why deliverLoadedImage() may use
  // front() unchecked.
  if (requests_.empty())
    Scheduler::getInstance()->schedule(kDeliveryTimer, 0, [this](float) { deliverLoadedImage(); });
  requests_.push_back(std::make_unique<Request>(std::move(request)));
}

void TextureCache::deliverLoadedImage() {
  // Only the front is looked at, so callbacks keep the order of the requests: a small picture that
  // is done waits for a large one before it. With waitsForLoader_ set, an unfinished job is taken
  // as well.
  if (const auto& job = requests_.front()->job; job && !job->isDone() && !waitsForLoader_) return;
  // The request leaves the queue, and the timer is stopped, before the callback runs. A callback
  // may thus call addImageAsync(), whose new timer would be lost if the stop came afterwards.
  const std::unique_ptr<Request> request = std::move(requests_.front());
  requests_.pop_front();
  if (requests_.empty()) Scheduler::getInstance()->unschedule(kDeliveryTimer);
  // Holds the texture through the callback, even if that calls removeUnusedTextures(). After a
  // failed load the callback is not called.
  const RefPtr<Texture> texture = finishLoad(*request);
  if (texture && request->callback) request->callback(texture);
}

Texture* TextureCache::finishLoad(Request& request) {
  // An earlier request or a direct addImage() may have loaded the file meanwhile; the job's result
  // is then dropped.
  if (Texture* cached = getTextureForKey(request.file)) return cached;
  if (!request.job) return remember(request.file, Texture::createWithFile(request.file, request.format));
  std::optional<Image> image = request.job->take();
  if (!image) FileUtils::getInstance()->reportDamaged(request.file);
  return image ? remember(request.file, Texture::createWithImage(std::move(*image), request.format))
               : nullptr;
}

void TextureCache::releaseUnused(float) {
  if (scheduleReleaseUnused_) removeUnusedTextures();
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    // A count of 1 means that the map's own reference is the last.
    const bool unused = entry.second->getReferenceCount() == 1;
    if (unused) logDebug("releasing the unused texture %s", entry.first.c_str());
    return unused;
  });
}

}  // namespace engine
