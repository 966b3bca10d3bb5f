#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace dev {

struct Request {
  std::string method;
  /// The path and the query, as they were sent.
  std::string target;
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Reply {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers = {};
  /// Announces more than the body, and hangs up after it.
  bool cutShort = false;
};

/// A real HTTP server on a free port of this machine, which keeps what it receives.
class LoopbackServer {
 public:
  /// Runs on the server's threads, for one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackServer(Handler handler = [](const Request&) { return Reply{}; });
  ~LoopbackServer();

  /// Scheme, host and port.
  const std::string& getUrl() const { return url_; }
  /// Those whose target contains `part`, in order of arrival.
  std::vector<Request> getRequests(const std::string& part = "") const;
  void waitForRequest(const std::string& part) const;

  /// Answers, in place of the handler, every request whose target contains `part`.
  void setReply(const std::string& part, Reply reply);
  void clearReplies();

  /// Requests whose target contains `part` get no answer until `release`.
  void hold(const std::string& part = "");
  void release();

 private:
  Reply answer(const Request& request);

  Handler handler_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Request> requests_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> held_;

  std::unique_ptr<httplib::Server> server_;
  std::string url_;
  std::thread thread_;
};

}  // namespace dev
