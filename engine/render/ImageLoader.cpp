/*
 * Decodes pictures on one background thread, or on the caller's when it needs one sooner. decode()
 * queues a weak reference under the mutex and hands back the job; run() takes jobs from the front,
 * and the once-flag in each job lets whichever thread arrives first do the work.
 */
#include "engine/render/ImageLoader.h"

#include <SDL_thread.h>

#include <utility>

namespace engine {

void DecodeJob::finish() {
  std::call_once(once_, [this] {
    const std::string bytes = std::move(bytes_);
    image_ = Image::decode(bytes);
    done_ = true;
  });
}

std::optional<Image> DecodeJob::take() {
  finish();
  return std::exchange(image_, std::nullopt);
}

ImageLoader* ImageLoader::getInstance() {
  static ImageLoader instance;
  return &instance;
}

std::shared_ptr<DecodeJob> ImageLoader::decode(std::string bytes) {
  const auto job = std::make_shared<DecodeJob>(std::move(bytes));
  const std::lock_guard lock(mutex_);
  jobs_.push_back(job);
  wakeUp_.notify_one();
  return job;
}

void ImageLoader::run(std::stop_token stop) {
  // A decoder that fails leaves its message in storage of this thread, which SDL frees only on request.
  struct ThreadStorage {
    ~ThreadStorage() { SDL_TLSCleanup(); }
  } threadStorage;
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!wakeUp_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
    const std::shared_ptr<DecodeJob> job = jobs_.front().lock();
    jobs_.pop_front();
    // Unlocked before the slow part, so that decode() can queue more pictures meanwhile.
    lock.unlock();
    if (job) job->finish();
  }
}

}  // namespace engine
