/*
 * Polls the HTTP client every 200 microseconds, stepping the Director by 0 seconds so that
 * requests advance but game time does not.
 */
#include "tests/support/Requests.h"

#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace test {

void finishRequests() {
  while (engine::HttpClient::getInstance()->isBusy()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    engine::Director::getInstance()->step(0);
  }
}

}  // namespace test
