/*
 * Covers how RequestWrapper judges, caches and logs answers, using a local test server. failures()
 * sends one reply through the text, JSON and picture calls and returns three flags in that order,
 * while isCached() recognises a cached answer by its arriving before the call returns. Both
 * helpers finish their requests, so a test can go on to the next reply or count what the server
 * received.
 */
#include "Classes/services/online/RequestWrapper.h"

#include "engine/core/Log.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

class RequestWrapperTest : public test::ServicesTest {
 protected:
  /// Whether the answer fails as text, as JSON and as a picture.
  std::vector<bool> failures(const dev::Reply& reply, const std::string& path, bool useCache = false) {
    server.setReply(path, reply);
    // Each kind gets its own address, so the three never share a cache entry and the server can
    // count them separately.
    const auto to = [&](const char* kind) {
      return WebRequest{.url = server.getUrl() + path + kind, .useCache = useCache};
    };
    std::vector<bool> failed(3);
    RequestWrapper::sendRequest(to("/text"), [&](const std::string& body, bool flag) {
      EXPECT_TRUE(body == reply.body);
      failed[0] = flag;
    });
    RequestWrapper::sendRequestHandleJson(to("/json"),
                                          [&](const engine::Value&, bool flag) { failed[1] = flag; });
    RequestWrapper::sendRequestHandleImage(to("/image"), [&](const Image* image) { failed[2] = !image; });
    test::finishRequests();
    return failed;
  }

  /// Whether the answer came before the call returned.
  bool isCached(const std::string& path) {
    bool answered = false;
    RequestWrapper::sendRequest({.url = server.getUrl() + path, .useCache = true},
                                [&](const std::string&, bool) { answered = true; });
    // Copied before the requests are finished, since a normal answer would set the flag by then.
    // Finishing is still needed, because the callback refers to a local.
    const bool answeredAtOnce = answered;
    test::finishRequests();
    return answeredAtOnce;
  }
};

TEST_F(RequestWrapperTest, JudgesEachKindOfAnswerByItsOwnRule) {
  const std::string picture = dev::makePng(4);
  // Text fails on the word error anywhere, even in a value or after a picture. JSON needs an
  // object without an error member, even a null one. A picture only has to decode.
  EXPECT_THAT(failures({R"({"a":1})"}, "/a"), ElementsAre(false, false, true));
  EXPECT_THAT(failures({R"({"a":"error"})"}, "/a"), ElementsAre(true, false, true));
  EXPECT_THAT(failures({R"({"error":null,"a":1})"}, "/a"), ElementsAre(true, true, true));
  EXPECT_THAT(failures({"[1,2]"}, "/a"), ElementsAre(false, true, true));
  EXPECT_THAT(failures({picture + "error"}, "/a"), ElementsAre(true, true, false));
  // A bad status or a cut body fails all three, however good the content.
  EXPECT_THAT(failures({R"({"a":1})", 500}, "/a"), Each(true));
  EXPECT_THAT(failures({picture, 404}, "/a"), Each(true));
  EXPECT_THAT(failures({.body = R"({"a":1})", .cutShort = true}, "/a"), Each(true));
}

TEST_F(RequestWrapperTest, CachesOnlyGoodAnswers) {
  // Text and JSON are sent three times: two bad answers are not kept, the third is, and the fourth
  // call uses it. No body here is a picture, so the picture call sends all four times.
  failures({"{}", 500}, "/a", true);
  failures({R"({"error":1})"}, "/a", true);
  failures({"{}"}, "/a", true);
  failures({"{}"}, "/a", true);
  EXPECT_THAT(server.getRequests("/text"), SizeIs(3));
  EXPECT_THAT(server.getRequests("/json"), SizeIs(3));
  EXPECT_THAT(server.getRequests("/image"), SizeIs(4));

  failures({"{}"}, "/a", false);
  EXPECT_THAT(server.getRequests("/json"), SizeIs(4));
}

TEST_F(RequestWrapperTest, StopsCachingWhenFull) {
  server.setReply("", {"fine"});
  // Runs one address past the limit. /0 to /511 stay stored and /512 finds no room, so a full
  // cache refuses new answers instead of dropping old ones.
  for (std::size_t i = 0; i <= RequestWrapper::kMaxCachedAnswers; ++i)
    ASSERT_FALSE(isCached("/" + std::to_string(i)));
  EXPECT_TRUE(isCached("/0"));
  EXPECT_TRUE(isCached("/511"));
  EXPECT_FALSE(isCached("/512"));
}

TEST_F(RequestWrapperTest, LogsEverySendWithoutItsQueryAlsoWhenTheCacheAnswers) {
  std::vector<std::string> sends;
  setLogSink([&](LogLevel, std::string_view line) {
    if (line.starts_with("Send Http")) sends.emplace_back(line);
  });
  server.setReply("/a", {"fine"});
  const std::string url = server.getUrl() + "/a";
  for (int i = 0; i < 2; ++i) {
    RequestWrapper::sendRequest({.url = url + "?access_token=secret", .useCache = true}, nullptr);
    test::finishRequests();
  }
  // The sink refers to the local sends, so it must be removed before the test ends.
  setLogSink({});
  EXPECT_THAT(sends, ElementsAre("Send Http: " + url, "Send Http: " + url));
  EXPECT_THAT(server.getRequests("/a"), SizeIs(1));
}

TEST_F(RequestWrapperTest, SendsNoHeadersWithoutABody) {
  // Both headers are asked for, but there is no body for them to describe.
  RequestWrapper::sendRequest(
      {.url = server.getUrl(), .method = HttpMethod::Post, .deflateHeader = true, .jsonHeader = true},
      nullptr);
  test::finishRequests();
  const auto headers = server.getRequests().at(0).headers;
  EXPECT_FALSE(headers.contains("Content-Type") || headers.contains("Content-Encoding"));
}

}  // namespace
