/*
 * Drives all transfers through one libcurl multi handle on a thread of its own. start() queues a
 * job and wakes the thread, which moves it to running_, performs it and leaves the answer in
 * finished_ for takeFinished(). The mutex guards waiting_ and finished_; running_ needs none, as
 * the destructor touches it only after the join.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// New work and the end wake the thread, so this only bounds a sleep.
constexpr int kLongestSleepMs = 60'000;
/// A map full of friends asks for many pictures at once.
constexpr long kMaxConnectionsPerHost = 6;

CURLM* createMultiHandle() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = curl_multi_init();
  curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
  return multi;
}

}  // namespace

HttpTransport& HttpTransport::getNetwork() {
  // Stopped at exit, before the TLS library under it is torn down.
  static HttpWorker worker;
  return worker;
}

// thread_ is the last member, so everything run() uses exists before the thread starts.
HttpWorker::HttpWorker() : multi_(createMultiHandle(), curl_multi_cleanup), thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
  stopping_ = true;
  // Must follow the flag: the thread, once awake, tests it and leaves. A wake-up sent before the
  // poll begins is not lost, but ends that poll at once.
  curl_multi_wakeup(multi_.get());
  thread_.join();
  // libcurl wants handles taken out of the multi handle before they are cleaned up.
  for (const Job& job : running_) curl_multi_remove_handle(multi_.get(), job.transfer->getHandle());
}

void HttpWorker::start(std::uint64_t id, HttpRequest request, float timeoutSeconds) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({id, std::make_unique<HttpTransfer>(std::move(request), timeoutSeconds)});
  curl_multi_wakeup(multi_.get());
}

std::vector<HttpWorker::Finished> HttpWorker::takeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void HttpWorker::run() {
  while (!stopping_) {
    startWaiting();
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    collectFinished();
    curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
}

void HttpWorker::startWaiting() {
  std::unique_lock lock(mutex_);
  // Only the swap is locked, so start() does not wait for libcurl's work.
  std::list<Job> jobs = std::exchange(waiting_, {});
  lock.unlock();

  for (Job& waiting : jobs) {
    const auto job = running_.insert(running_.end(), std::move(waiting));
    // A job that cannot be added still yields an answer, so its call-back is not left waiting.
    if (curl_multi_add_handle(multi_.get(), job->transfer->getHandle()) != CURLM_OK)
      finish(job, CURLE_FAILED_INIT);
  }
}

void HttpWorker::collectFinished() {
  int messagesLeft = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &messagesLeft)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto handleOf = [](const Job& job) { return job.transfer->getHandle(); };
    // The result is passed by value, because removing the handle in finish() makes the message
    // invalid.
    finish(std::ranges::find(running_, message->easy_handle, handleOf), message->data.result);
  }
}

void HttpWorker::finish(std::list<Job>::iterator job, CURLcode result) {
  // Takes the answer first, as erasing the job destroys its transfer.
  Finished finished{job->id, job->transfer->finish(result)};
  curl_multi_remove_handle(multi_.get(), job->transfer->getHandle());
  running_.erase(job);

  const std::lock_guard lock(mutex_);
  finished_.push_back(std::move(finished));
}

}  // namespace engine
