/*
 * Runs the HTTP client against a server on the local machine and checks what is sent, what counts
 * as success and when callbacks come. Most tests go through fetch, which sends one request, lets
 * finishRequests deliver the answer and hands it back. The server can be told to cut, redirect or
 * hold its replies, so failures and overtaking happen on demand. The client is a single shared
 * object, while the servers belong to the tests.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include "engine/net/Url.h"
#include "tests/support/Requests.h"
#include "tools/dev/TemporaryDirectory.h"
#include "tools/dev/backend/LoopbackServer.h"

using namespace engine;
using namespace std::string_literals;

namespace {

HttpResponse fetch(HttpRequest request) {
  std::vector<HttpResponse> responses;
  const std::thread::id gameThread = std::this_thread::get_id();
  HttpClient::getInstance()->send(std::move(request), [&](const HttpResponse& response) {
    // Callbacks may touch game state without locks, because they run on the thread that sent the
    // request.
    EXPECT_EQ(std::this_thread::get_id(), gameThread);
    responses.push_back(response);
  });
  // The callback must not run inside send, where the caller may not be ready for it yet.
  EXPECT_TRUE(responses.empty());
  test::finishRequests();
  EXPECT_EQ(responses.size(), 1u);
  // at throws when no answer came, so a lost callback ends the test instead of reading past the
  // end.
  return responses.at(0);
}

TEST(HttpClient, CarriesMethodsHeadersAndBinaryBodies) {
  dev::LoopbackServer server(
      [](const dev::Request& request) { return dev::Reply{request.method + request.body}; });
  // The s suffix keeps the zero byte, at which a plain literal would end.
  const std::string bytes = "\0\xFF"s + std::string(2'000'000, 'x');

  EXPECT_EQ(fetch({server.getUrl() + "/get?a=%26"}).body, "GET");
  EXPECT_EQ(fetch({server.getUrl(), HttpMethod::Delete}).body, "DELETE");
  // EXPECT_TRUE instead of EXPECT_EQ, which would print both two-megabyte strings on failure.
  EXPECT_TRUE(fetch({server.getUrl(), HttpMethod::Post, bytes}).body == "POST" + bytes);
  EXPECT_TRUE(
      fetch({server.getUrl(), HttpMethod::Post, "{}", {"Content-Type: application/json"}}).succeeded());

  const auto requests = server.getRequests();
  EXPECT_EQ(requests.at(0).target, "/get?a=%26");
  // The binary post named no content type, so none may be added to it.
  EXPECT_FALSE(requests.at(2).headers.contains("Content-Type"));
  EXPECT_EQ(requests.at(3).headers.at("Content-Type"), "application/json");
}

TEST(HttpClient, FailsOnEveryAnswerThatIsNotWholeAndGood) {
  dev::LoopbackServer server;
  server.setReply("/refused", {"why", 503});
  server.setReply("/cut", {.body = "half", .cutShort = true});
  // One byte above the limit is enough to fail.
  server.setReply("/huge", {std::string(HttpClient::kMaxResponseSize + 1, 'x')});
  server.setReply("/loop", {"", 302, {{"Location", "/loop"}}});
  for (const char* path : {"/refused", "/cut", "/huge", "/loop"})
    EXPECT_FALSE(fetch({server.getUrl() + path}).succeeded()) << path;
  // A refused request still hands over the body, so the reason can be read.
  EXPECT_EQ(fetch({server.getUrl() + "/refused"}).body, "why");

  // The temporary server is gone at the end of this statement, so nothing listens on its port any
  // more.
  const std::string closedPort = dev::LoopbackServer().getUrl();
  EXPECT_FALSE(fetch({closedPort}).succeeded());
}

TEST(HttpClient, FollowsRedirectsButNeverLeavesTheWeb) {
  const dev::TemporaryDirectory directory;
  const std::string localFile = "file://" + directory.writeFile("private", "private");
  dev::LoopbackServer server;
  server.setReply("/moved", {"", 302, {{"Location", "/picture"}}});
  server.setReply("/picture", {"pixels"});
  server.setReply("/trap", {"", 302, {{"Location", localFile}}});

  EXPECT_EQ(fetch({server.getUrl() + "/moved"}).body, "pixels");
  // The local file must stay out of reach both when asked for directly and when a web server
  // redirects to it.
  for (const std::string& url : {localFile, server.getUrl() + "/trap", ""s}) {
    const HttpResponse response = fetch({url});
    EXPECT_FALSE(response.succeeded()) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST(HttpClient, GivesUpOnASilentServer) {
  dev::LoopbackServer server;
  server.hold();
  HttpClient::getInstance()->setTimeout(0.05f);
  EXPECT_FALSE(fetch({server.getUrl()}).succeeded());
}

TEST(HttpClient, LetsAQuickAnswerOvertakeASlowOne) {
  dev::LoopbackServer server;
  server.hold("/slow");
  std::string order;
  HttpClient::getInstance()->send({server.getUrl() + "/slow"}, [&](const HttpResponse& response) {
    order += response.succeeded() ? "slow" : "failed";
  });
  HttpClient::getInstance()->send({server.getUrl() + "/quick"}, [&](const HttpResponse&) {
    // The slow answer is released from the quick one's callback. A client that handled requests
    // one after another could not finish both.
    order += "quick ";
    server.release();
  });
  test::finishRequests();
  EXPECT_EQ(order, "quick slow");
}

TEST(HttpClient, LetsTheProgramEndWhileARequestHangs) {
  // The child process starts the program afresh instead of forking one that may already have
  // threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto quitWhileWaiting = [] {
    // Never destroyed, so that it never answers.
    static auto* server = new dev::LoopbackServer;
    server->hold();
    HttpClient::getInstance()->setTimeout(1e6);
    HttpClient::getInstance()->send({server->getUrl()}, nullptr);
    // Exiting before the request has arrived would not test a hanging one.
    server->waitForRequest("");
    std::exit(0);
  };
  EXPECT_EXIT(quitWhileWaiting(), testing::ExitedWithCode(0), "");
}

TEST(Url, EncodesAllButUnreservedCharacters) {
  // Text is encoded byte by byte, so é becomes its two UTF-8 bytes, and the zero byte is kept as
  // %00.
  EXPECT_EQ(percentEncode("aZ09-._~ /?&=#%+\né\0"s), "aZ09-._~%20%2F%3F%26%3D%23%25%2B%0A%C3%A9%00");
}

}  // namespace
