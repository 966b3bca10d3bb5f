/*
 * Works through a list of files, with one decoding job in flight at a time. Each call of `advance`
 * stores the finished picture, if there is one, and starts the next.
 */
#include "engine/render/TexturePreloader.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/TextureCache.h"

namespace engine {

TexturePreloader* TexturePreloader::getInstance() {
  static TexturePreloader instance;
  return &instance;
}

void TexturePreloader::add(const std::string& file) {
  if (std::ranges::count(entries_, file, &Entry::file) > 0) return;
  if (Texture* texture = TextureCache::getInstance()->addImage(file)) entries_.push_back({file, texture});
}

void TexturePreloader::advance() {
  if (job_ && !job_->isDone()) return;
  if (std::exchange(job_, nullptr)) entries_[startedCount_ - 1].texture->getStorage();
  while (!job_ && startedCount_ < entries_.size()) startNext();
}

void TexturePreloader::startNext() {
  const auto& [file, texture] = entries_[startedCount_++];
  // Leaves `job_` null, so the loop in `advance` goes on to the next entry.
  if (!texture->awaitsPixels()) return;
  job_ = ImageLoader::getInstance()->decode(FileUtils::getInstance()->readAsset(file).value_or(""));
  // Captures copies, because `advance` clears `job_` before it asks for the storage, and `add` may
  // move the entries.
  texture->setPixelSource([job = job_, file = file] {
    std::optional<Image> image = job->take();
    if (!image) FileUtils::getInstance()->reportDamaged(file);
    return image;
  });
}

}  // namespace engine
