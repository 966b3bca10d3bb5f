#include "engine/render/ImageLoader.h"

namespace engine {

ImageLoader::Result ImageLoader::decode(std::string bytes) {
  const std::lock_guard lock(mutex_);
  tasks_.emplace_back([bytes = std::move(bytes)] { return Image::decode(bytes); });
  wakeUp_.notify_one();
  return tasks_.back().get_future();
}

void ImageLoader::run(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!wakeUp_.wait(lock, stop, [this] { return !tasks_.empty(); })) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
  }
}

}  // namespace engine
