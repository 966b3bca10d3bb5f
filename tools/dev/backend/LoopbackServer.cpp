/*
 * Runs an HTTP server on a background thread and lets other threads watch and steer it. Each GET,
 * POST or DELETE is converted, recorded, kept waiting while a held part matches, and then answered
 * by a set reply or else by the handler. One mutex guards the record, the replies and the held
 * parts, and one condition variable announces both new requests and a release.
 */
#include "tools/dev/backend/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>

namespace dev {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kEncodingHeader = "Content-Encoding";
constexpr const char* kHiddenEncodingHeader = "Hidden-Content-Encoding";
constexpr const char* kContentType = "application/octet-stream";

bool mentions(const Request& request, const std::string& part) {
  return request.target.find(part) != std::string::npos;
}

/// The library would inflate a body that is marked as deflated, and fail on the Base64 around the game's.
httplib::Server::HandlerResponse hideEncoding(const httplib::Request& request, httplib::Response&) {
  auto& headers = const_cast<httplib::Headers&>(request.headers);
  // Renames the header before the library reads the body; toRequest gives it its usual name back.
  // Unhandled lets the normal routing go on.
  if (auto header = headers.extract(kEncodingHeader)) headers.emplace(kHiddenEncodingHeader, header.mapped());
  return httplib::Server::HandlerResponse::Unhandled;
}

Request toRequest(const httplib::Request& received) {
  Request request{received.method, received.target, {}, received.body};
  for (const auto& [name, value] : received.headers) {
    // A header that was sent more than once keeps only its last value here.
    request.headers[name == kHiddenEncodingHeader ? kEncodingHeader : name] = value;
  }
  return request;
}

void send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (!reply.cutShort) return response.set_content(reply.body, kContentType);
  // The length is one byte more than the provider writes, and returning false makes the library
  // drop the connection, so the client sees a transfer that breaks off. The body is copied because
  // the provider runs after the reply is gone.
  response.set_content_provider(reply.body.size() + 1, kContentType,
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size());
                                  return false;
                                });
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), server_(std::make_unique<httplib::Server>()) {
  // Keeps clients that honour this variable from sending local requests through a proxy. It holds
  // for the whole process and replaces an earlier value.
  setenv("no_proxy", kHost, true);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    send(answer(toRequest(request)), response);
  };
  server_->Get(".*", serve).Post(".*", serve).Delete(".*", serve);
  server_->set_pre_routing_handler(hideEncoding);
  // An idle connection would hold up the server's end.
  server_->set_keep_alive_max_count(1);

  // Binding comes before the thread starts, so the port, and with it the URL, is known when the
  // constructor returns.
  url_ = std::string("http://") + kHost + ":" + std::to_string(server_->bind_to_any_port(kHost));
  // The constructor then waits until the server runs, because a stop that came earlier would have
  // no effect and the join would never end.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Must come first: a held request would keep a thread of the server waiting, and the join would
  // wait for it in turn.
  release();
  server_->stop();
  thread_.join();
}

std::vector<Request> LoopbackServer::getRequests(const std::string& part) const {
  const std::lock_guard lock(mutex_);
  std::vector<Request> requests = requests_;
  std::erase_if(requests, [&](const Request& request) { return !mentions(request, part); });
  return requests;
}

// Requests from before the call count too, so it returns at once if one has already matched. There
// is no time limit.
void LoopbackServer::waitForRequest(const std::string& part) const {
  std::unique_lock lock(mutex_);
  const auto matches = [&](const Request& request) { return mentions(request, part); };
  changed_.wait(lock, [&] { return std::ranges::any_of(requests_, matches); });
}

void LoopbackServer::setReply(const std::string& part, Reply reply) {
  const std::lock_guard lock(mutex_);
  replies_[part] = std::move(reply);
}

void LoopbackServer::clearReplies() {
  const std::lock_guard lock(mutex_);
  replies_.clear();
}

void LoopbackServer::hold(const std::string& part) {
  const std::lock_guard lock(mutex_);
  held_.push_back(part);
}

void LoopbackServer::release() {
  const std::lock_guard lock(mutex_);
  held_.clear();
  changed_.notify_all();
}

// The lock is held while the handler runs, which is what makes requests come one at a time; only
// the wait lets go of it. A handler must therefore not call the methods here that lock.
Reply LoopbackServer::answer(const Request& request) {
  std::unique_lock lock(mutex_);
  // Recorded before the wait, so that waitForRequest also sees a request that is being held.
  requests_.push_back(request);
  changed_.notify_all();
  const auto applies = [&](const std::string& part) { return mentions(request, part); };
  changed_.wait(lock, [&] { return std::ranges::none_of(held_, applies); });

  // Goes through the parts in alphabetical order and takes the first that matches. The empty part
  // sorts before all others, so its reply wins over more specific ones.
  for (const auto& [part, reply] : replies_) {
    if (applies(part)) return reply;
  }
  return handler_(request);
}

}  // namespace dev
