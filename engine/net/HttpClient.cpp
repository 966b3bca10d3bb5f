/*
 * Pairs each request with its call-back through a growing id. send() stores the call-back and
 * starts the transfer, and a timer then collects finished answers from the transport until no
 * call-back is left waiting.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kDeliveryTimer = "HttpClient.deliverResponses";

}  // namespace

HttpClient* HttpClient::getInstance() {
  // Never destroyed: waiting call-backs may hold nodes, which cannot be freed once the renderer is gone.
  static auto* instance = new HttpClient;
  return instance;
}

void HttpClient::send(HttpRequest request, Callback callback) {
  const RequestId id = ++lastId_;
  callbacks_.emplace(id, std::move(callback));

  Scheduler* scheduler = Scheduler::getInstance();
  if (!isWebUrl(request.url)) {
    // Posted, not called directly, so that the call-back does not run inside send().
    scheduler->post([this, id] { deliver(id, {.error = "Not a web address"}); });
    return;
  }
  getTransport().start(id, std::move(request), timeoutSeconds_);
  if (!scheduler->isScheduled(kDeliveryTimer)) {
    scheduler->schedule(kDeliveryTimer, 0, [this](float) { deliverResponses(); });
  }
}

HttpTransport& HttpClient::getTransport() const {
  return transport_ ? *transport_ : HttpTransport::getNetwork();
}

void HttpClient::deliverResponses() {
  for (const auto& [id, response] : getTransport().takeFinished()) deliver(id, response);
  // Tested after the call-backs have run, since one of them may have sent another request that
  // still needs the timer.
  if (!isBusy()) Scheduler::getInstance()->unschedule(kDeliveryTimer);
}

void HttpClient::deliver(RequestId id, const HttpResponse& response) {
  // The entry leaves the map before the call, so isBusy() no longer counts this request inside its
  // own call-back. The id must still be in the map, so it can be delivered only once.
  const Callback callback = std::move(callbacks_.extract(id).mapped());
  if (callback) callback(response);
}

}  // namespace engine
