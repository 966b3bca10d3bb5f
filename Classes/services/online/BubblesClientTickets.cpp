// Customer service.

#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/Replies.h"
#include "Classes/services/online/RequestWrapper.h"
#include "engine/core/Json.h"
#include "engine/host/Deployment.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

using Handler = std::function<bool(const csTicket&)>;

constexpr const char* kCustomerIdKey = "customer_id";

void post(const char* path, const Dictionary& body, RequestWrapper::JsonCallback callback) {
  RequestWrapper::sendRequestHandleJson({.url = Deployment::getInstance()->supportUrl + path,
                                         .method = HttpMethod::Post,
                                         .body = printJson(body),
                                         .jsonHeader = true},
                                        std::move(callback));
}

std::optional<csTicket> readTicket(const Value& entry) {
  if (!entry["_id"].isString() || !entry["key"].isString() || !entry["value"].isString()) return std::nullopt;
  return csTicket{entry["_id"].asString(), entry["key"].asString(), entry["value"].asString()};
}

/// A ticket comes back when its confirmation is lost. Its mark is saved in the same frame as its effect, so
/// never one without the other. Returns whether it has been applied, now or earlier.
bool applyOnce(const csTicket& ticket, const Handler& handler) {
  Settings* settings = Settings::getInstance();
  const std::string mark = "ticket_applied_" + ticket._id;
  if (!settings->getBool(mark) && handler(ticket)) settings->setBool(mark, true);
  return settings->getBool(mark);
}

void serve(const std::vector<csTicket>& tickets, const Handler& handler) {
  Array served;
  for (const csTicket& ticket : tickets) {
    if (applyOnce(ticket, handler)) served.emplace_back(ticket._id);
  }
  // A confirmed ticket is never offered again, so its effect must be on the disk first.
  if (!served.empty() && Settings::getInstance()->commit())
    post("/b1.0/served", {{"tickets", served}}, nullptr);
}

}  // namespace

void BubblesClient::csGetTickets(std::function<bool(const csTicket&)> handler) {
  post("/b1.0/tickets", {{"id", getCustomerIdentifier()}}, [handler](const Value& answer, bool failed) {
    if (failed) return;
    if (const std::string newId = answer["id"].asString(); !newId.empty()) {
      Settings::getInstance()->setString(kCustomerIdKey, newId);
    } else {
      serve(readList(answer["tickets"], readTicket), handler);
    }
  });
}

std::string BubblesClient::getCustomerIdentifier() const {
  return Settings::getInstance()->getString(kCustomerIdKey);
}
