#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/net/HttpMessage.h"

namespace engine {

class HttpTransport;

/// Sends requests from a worker thread, several at a time, and answers on the game thread.
///
/// Only http and https are spoken, also after a redirect, and certificates are verified. Requests still under
/// way when the program ends are dropped.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static constexpr std::size_t kMaxResponseSize = 8 << 20;

  static HttpClient* getInstance();

  /// Runs `callback` exactly once, never before returning. An address that is not a web address fails within
  /// a frame, without any traffic.
  void send(HttpRequest request, Callback callback);

  /// Whether any request is still waiting for its call-back.
  bool isBusy() const { return !callbacks_.empty(); }

  /// The real time that each later request may take in all.
  void setTimeout(float seconds) { timeoutSeconds_ = seconds; }
  /// Sends through `transport`, which the caller owns, and not straight to the network; null undoes that.
  void setTransport(HttpTransport* transport) { transport_ = transport; }

 private:
  using RequestId = std::uint64_t;

  HttpClient() = default;

  HttpTransport& getTransport() const;
  void deliverResponses();
  void deliver(RequestId id, const HttpResponse& response);

  std::map<RequestId, Callback> callbacks_;
  HttpTransport* transport_ = nullptr;
  RequestId lastId_ = 0;
  float timeoutSeconds_ = 20;
};

}  // namespace engine
