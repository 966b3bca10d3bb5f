#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpTransfer.h"
#include "engine/net/HttpTransport.h"

namespace engine {

/// The thread that runs all transfers side by side. Destroying it abandons those under way, at once.
class HttpWorker : public HttpTransport {
 public:
  HttpWorker();
  ~HttpWorker() override;

  void start(std::uint64_t id, HttpRequest request, float timeoutSeconds) override;
  std::vector<Finished> takeFinished() override;

 private:
  struct Job {
    std::uint64_t id;
    std::unique_ptr<HttpTransfer> transfer;
  };

  void run();
  void startWaiting();
  void collectFinished();
  void finish(std::list<Job>::iterator job, CURLcode result);

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
  /// The worker thread's own.
  std::list<Job> running_;

  std::mutex mutex_;
  std::list<Job> waiting_;
  std::vector<Finished> finished_;

  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
