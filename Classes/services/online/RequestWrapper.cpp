/*
 * Sends web requests, judges the answers and keeps good ones in a cache shared by the whole run.
 * Each public method builds a short-lived wrapper from a request, a judge for the body and a
 * handler that converts it for the caller. Both a cache hit and a network answer end in
 * onCompleteRequest(), which may store the body and then calls the handler. The judge decides
 * about caching only, so the handler checks the body again for the caller.
 */
#include "Classes/services/online/RequestWrapper.h"

#include "Classes/services/online/JsonConverter.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr const char* kError = "error";
constexpr std::size_t kMaxLoggedLength = 1024;

Value parse(const std::string& body) {
  return JsonConverter::sharedConverter()->dictionaryFrom(body);
}

bool isGoodText(const std::string& body) {
  // The word counts anywhere in the text, so a body of "no error" fails too.
  return body.find(kError) == std::string::npos;
}

bool isGoodJson(const Value& answer) {
  return answer.isDictionary() && !answer.has(kError);
}

std::string loggable(const std::string& url) {
  // With no '?' find() gives npos and the length limit wins; "a/b?x=1" is cut to "a/b".
  return url.substr(0, std::min(url.find('?'), kMaxLoggedLength));
}

std::string outcomeOf(const HttpResponse& response) {
  if (!response.error.empty()) return response.error;
  return format("status %d, %zu bytes", response.status, response.body.size());
}

HttpRequest toHttpRequest(const WebRequest& request) {
  HttpRequest http{request.url, request.method, request.body};
  if (request.body.empty()) return http;
  if (request.deflateHeader) http.headers.emplace_back("Content-Encoding: deflate");
  if (request.jsonHeader) http.headers.emplace_back("Content-Type: application/json");
  return http;
}

}  // namespace

void RequestWrapper::sendRequest(WebRequest request, TextCallback callback) {
  const auto handle = [callback](const std::string& body, bool failed) {
    if (callback) callback(body, failed || !isGoodText(body));
  };
  RequestWrapper(std::move(request), isGoodText, handle).send();
}

void RequestWrapper::sendRequestHandleJson(WebRequest request, JsonCallback callback) {
  // It captures nothing, which lets it convert to the plain function pointer that Judge is.
  const auto isGood = [](const std::string& body) { return isGoodJson(parse(body)); };
  const auto handle = [callback](const std::string& body, bool failed) {
    const Value answer = parse(body);
    if (callback) callback(answer, failed || !isGoodJson(answer));
  };
  RequestWrapper(std::move(request), isGood, handle).send();
}

void RequestWrapper::sendRequestHandleImage(WebRequest request, ImageCallback callback) {
  const auto isGood = [](const std::string& body) { return Image::decode(body).has_value(); };
  const auto handle = [callback](const std::string& body, bool failed) {
    const auto image = failed ? std::nullopt : Image::decode(body);
    if (callback) callback(image ? &*image : nullptr);
  };
  RequestWrapper(std::move(request), isGood, handle).send();
}

RequestWrapper::RequestWrapper(WebRequest request, Judge isGood, TextCallback callback)
    : request(std::move(request)), isGood(isGood), callback(std::move(callback)) {}

std::map<std::string, std::string>& RequestWrapper::cached() {
  static std::map<std::string, std::string> bodies;
  return bodies;
}

void RequestWrapper::send() const {
  // The reference into the map stays good even if the call-back sends further requests: inserting
  // into a std::map moves no entry, and none is ever erased here.
  if (request.useCache && cached().contains(request.url)) {
    onCompleteRequest(cached().at(request.url), false);
  } else {
    // The handler holds a copy of the wrapper, since the one that send() runs on is a temporary
    // that is gone before the answer comes.
    HttpClient::getInstance()->send(
        toHttpRequest(request), [*this](const HttpResponse& response) { onHttpRequestCompleted(response); });
  }
  // A request answered from the cache is logged too, so that the log shows every call the game made.
  logDebug("Send Http: %s", loggable(request.url).c_str());
}

void RequestWrapper::onHttpRequestCompleted(const HttpResponse& response) const {
  logDebug("Received Http: %s (%s)", loggable(request.url).c_str(), outcomeOf(response).c_str());
  onCompleteRequest(response.body, !response.succeeded());
}

void RequestWrapper::onCompleteRequest(const std::string& body, bool transferFailed) const {
  // A full cache takes no new address and drops no old one. A body that came from the cache is
  // found here too, so it is not judged or stored again.
  const bool hasRoom = cached().size() < kMaxCachedAnswers && !cached().contains(request.url);
  // The judge comes last because it may parse JSON or decode a picture, which is wasted work when
  // the body cannot be stored.
  if (request.useCache && hasRoom && !transferFailed && isGood(body)) cached().emplace(request.url, body);
  callback(body, transferFailed);
}
