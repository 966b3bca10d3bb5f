/*
 * Translates a request into libcurl options and gathers the answer. The constructor prepares the
 * handle, its owner runs it, receive() collects the body piece by piece, and finish() closes the
 * exchange. libcurl keeps pointers to the request body, the header list and this object, so all
 * must outlive the transfer.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, float timeoutSeconds) : request_(std::move(request)) {
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
  set(CURLOPT_WRITEDATA, this);
  setLimits(timeoutSeconds);
  setMethod();
  setHeaders();
}

HttpResponse HttpTransfer::finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  // A reason set by receive() is kept, because libcurl would report only a failed write. The
  // status may still be 200 then, but succeeded() is false through the error.
  if (result != CURLE_OK && response_.error.empty()) response_.error = curl_easy_strerror(result);
  // Moves the answer out, so this can be called only once.
  return std::move(response_);
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  HttpResponse& response = static_cast<HttpTransfer*>(transfer)->response_;
  // Tested before appending: a body of exactly 8388608 bytes passes, and one more byte aborts the
  // transfer.
  if (response.body.size() + count > HttpClient::kMaxResponseSize) {
    response.error = "The answer is too large";
    return CURL_WRITEFUNC_ERROR;
  }
  response.body.append(bytes, count);
  return count;
}

void HttpTransfer::setLimits(float timeoutSeconds) {
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  set(CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name look-up that hangs.
  set(CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::setMethod() {
  // The explicit size lets a body contain zero bytes. Get needs no branch, being libcurl's
  // default, and its body is not sent.
  if (request_.method == HttpMethod::Post) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  } else if (request_.method == HttpMethod::Delete) {
    set(CURLOPT_CUSTOMREQUEST, "DELETE");
  }
}

void HttpTransfer::setHeaders() {
  for (const std::string& line : request_.headers) addHeader(line.c_str());
  // A name without a value keeps libcurl from adding that header by itself.
  addHeader("Expect:");
  const auto isContentType = [](const std::string& line) { return line.starts_with("Content-Type:"); };
  // Otherwise libcurl would label a posted body as form data.
  if (std::ranges::none_of(request_.headers, isContentType)) addHeader("Content-Type:");
  set(CURLOPT_HTTPHEADER, headers_.get());
}

void HttpTransfer::addHeader(const char* line) {
  // Appending to a list returns the same head, so the pointer is released first; a reset alone
  // would free the list just extended.
  headers_.reset(curl_slist_append(headers_.release(), line));
}

}  // namespace engine
