#include "engine/net/HttpClient.h"

#include "engine/net/HttpWorker.h"
#include "engine/net/Url.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kDeliveryTimer = "HttpClient.deliverResponses";

/// Started by the first real request. It is stopped at exit, before the TLS library under it is torn down.
HttpWorker& getWorker() {
  static HttpWorker worker;
  return worker;
}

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
    scheduler->post([this, id] { deliver(id, {.error = "Not a web address"}); });
    return;
  }
  getWorker().start(id, std::move(request), timeoutSeconds_);
  if (!scheduler->isScheduled(kDeliveryTimer)) {
    scheduler->schedule(kDeliveryTimer, 0, [this](float) { deliverResponses(); });
  }
}

void HttpClient::deliverResponses() {
  for (const auto& [id, response] : getWorker().takeFinished()) deliver(id, response);
  if (!isBusy()) Scheduler::getInstance()->unschedule(kDeliveryTimer);
}

void HttpClient::deliver(RequestId id, const HttpResponse& response) {
  const Callback callback = std::move(callbacks_.extract(id).mapped());
  if (callback) callback(response);
}

}  // namespace engine
