#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

/// The thread that decodes pictures, in the order of asking. Destroying it drops those not yet begun.
class ImageLoader {
 public:
  using Result = std::future<std::optional<Image>>;

  Result decode(std::string bytes);

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wakeUp_;
  std::deque<std::packaged_task<std::optional<Image>()>> tasks_;
  std::jthread thread_{[this](std::stop_token stop) { run(stop); }};  // Last: it uses the members above.
};

}  // namespace engine
