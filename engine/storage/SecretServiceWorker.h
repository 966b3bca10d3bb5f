#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using GCancellable = struct _GCancellable;

namespace engine {

/// Speaks to the desktop's secret service on a thread of its own: first it fetches the profile's secrets,
/// then it writes those that it is given. A failure is logged and otherwise ignored.
class SecretServiceWorker {
 public:
  using Secrets = std::map<std::string, std::string>;

  explicit SecretServiceWorker(std::string profile);
  ~SecretServiceWorker();

  /// The fetched secrets, once, after they have arrived.
  Secrets takeFetched();
  void write(const std::string& name, const std::string& secret);
  bool isBusy() const;

 private:
  void run();
  Secrets fetch();
  void store(const Secrets& secrets);

  const std::string profile_;
  const std::unique_ptr<GCancellable, void (*)(void*)> cancellable_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Secrets fetched_;
  Secrets unwritten_;
  bool busy_ = true;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace engine
