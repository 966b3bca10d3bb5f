#pragma once

#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Delete };

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::string body = {};
  /// Lines of the form "Name: value". No content type is sent unless it is among them.
  std::vector<std::string> headers = {};
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body = {};
  /// Why the transfer did not complete; empty when it did. It never quotes the address.
  std::string error = {};

  bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
