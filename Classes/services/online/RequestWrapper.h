#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/net/HttpMessage.h"

namespace engine {
class Image;
class Value;
}  // namespace engine

struct WebRequest {
  std::string url;
  engine::HttpMethod method = engine::HttpMethod::Get;
  std::string body = {};
  /// The answer may come from, and goes into, a cache that lasts for the run. Its key is the address alone.
  bool useCache = false;
  /// Headers go only with a body.
  bool deflateHeader = false;
  bool jsonHeader = false;
};

/// The one way out to the network. Game thread only.
///
/// Every call-back runs exactly once: before the call returns for a cached answer, else later. No answer, a
/// broken transfer and an error status all fail, and a failed answer is never cached. Neither a query nor a
/// body is logged, since either may hold the access token.
class RequestWrapper {
 public:
  using TextCallback = std::function<void(const std::string& body, bool failed)>;
  using JsonCallback = std::function<void(const engine::Value& answer, bool failed)>;
  using ImageCallback = std::function<void(const engine::Image* image)>;

  static constexpr std::size_t kMaxCachedAnswers = 512;

  /// Also fails when the body contains "error". The body is handed over either way.
  static void sendRequest(WebRequest request, TextCallback callback);
  /// Also fails when the body is no JSON object (the answer is then null), or has a member named "error".
  static void sendRequestHandleJson(WebRequest request, JsonCallback callback);
  /// Null when it fails or the body does not decode. The picture lives until the call-back returns.
  static void sendRequestHandleImage(WebRequest request, ImageCallback callback);

 private:
  /// Whether a body that arrived whole is a good answer.
  using Judge = bool (*)(const std::string& body);

  RequestWrapper(WebRequest request, Judge isGood, TextCallback callback);

  static std::map<std::string, std::string>& cached();

  void send() const;
  void onHttpRequestCompleted(const engine::HttpResponse& response) const;
  void onCompleteRequest(const std::string& body, bool transferFailed) const;

  WebRequest request;
  Judge isGood;
  /// Its flag speaks of the transfer alone.
  TextCallback callback;
};
