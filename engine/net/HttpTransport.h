#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/HttpMessage.h"

namespace engine {

/// Carries the requests of the `HttpClient`, and keeps the answers until the game thread takes them.
class HttpTransport {
 public:
  struct Finished {
    std::uint64_t id;
    HttpResponse response;
  };

  /// The real one, whose thread starts with the first call.
  static HttpTransport& getNetwork();

  virtual ~HttpTransport() = default;

  virtual void start(std::uint64_t id, HttpRequest request, float timeoutSeconds) = 0;
  virtual std::vector<Finished> takeFinished() = 0;
};

}  // namespace engine
