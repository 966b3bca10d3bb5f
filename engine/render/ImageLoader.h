#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

/// The decoding of one picture, done by the loader or by whoever needs the result sooner.
class DecodeJob {
 public:
  explicit DecodeJob(std::string bytes) : bytes_(std::move(bytes)) {}

  bool isDone() const { return done_; }
  /// Decodes now, or waits for the thread that is at it.
  void finish();
  /// Finishes, and hands the picture over; nothing if it is damaged.
  std::optional<Image> take();

 private:
  std::string bytes_;
  std::optional<Image> image_;
  std::once_flag once_;
  std::atomic<bool> done_ = false;
};

/// The thread that decodes pictures ahead of their use, in the order of asking.
class ImageLoader {
 public:
  static ImageLoader* getInstance();

  /// A job that nobody holds any more is skipped.
  std::shared_ptr<DecodeJob> decode(std::string bytes);

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wakeUp_;
  std::deque<std::weak_ptr<DecodeJob>> jobs_;
  std::jthread thread_{[this](std::stop_token stop) { run(stop); }};  // Last: it uses the members above.
};

}  // namespace engine
