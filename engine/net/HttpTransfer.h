#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/HttpMessage.h"

namespace engine {

/// One request, set up as a libcurl handle, and the answer that it collects. It cannot move: libcurl points
/// at it.
class HttpTransfer {
 public:
  HttpTransfer(HttpRequest request, float timeoutSeconds);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* getHandle() const { return handle_.get(); }
  HttpResponse finish(CURLcode result);

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  template <class Setting>
  void set(CURLoption option, Setting setting) {
    curl_easy_setopt(handle_.get(), option, setting);
  }
  void setLimits(float timeoutSeconds);
  void setMethod();
  void setHeaders();
  void addHeader(const char* line);

  const HttpRequest request_;
  HttpResponse response_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
