/*
 * Tests the login, request and profile calls of BubblesClient with a scripted host and a local
 * server. While the client waits for the host to log in or send a request, the scene is dimmed and
 * input is disabled; isWaiting() checks that the two agree. The host's side answers by script or
 * through the post functions, and the server answers the web calls. A login's answer arrives on a
 * later frame, so frames are stepped before the result is read.
 */
#include "engine/net/Url.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;
using test::Answers;

namespace {

using enum fbEErrorCode;

class SocialTest : public test::ServicesTest {
 protected:
  bool isWaiting() const {
    // The scene starts without children, so a child means that it is dimmed.
    const bool dimmed = !scene->getChildren().empty();
    EXPECT_NE(dimmed, InputDispatcher::getInstance()->isEnabled());
    return dimmed;
  }

  // An empty token makes the host refuse. The wait has to begin within the call and be over two
  // frames later.
  fbEErrorCode logIn(const std::string& token = Backend::kToken) {
    host->setNextLoginToken(token);
    Answers<fbEErrorCode> answers;
    client->fbLoginWrapper(BubblesClient::kLoginPermissions, answers.keep());
    EXPECT_TRUE(isWaiting());
    test::stepFrames(2);
    EXPECT_FALSE(isWaiting());
    return answers.only();
  }

  fbELoginStatus loginStatus() {
    Answers<fbELoginStatus> answers;
    client->fbIsLoggedIn(answers.keep());
    return answers.only();
  }

  void sendRequest(BubblesClient::Callback<fbSSendRequest, fbEErrorCode> callback) {
    // The second id contains a space, to show that ids reach the host as they are.
    client->fbSendRequestToFriends("Title", "Text", std::nullopt, fbERequestType::Send, "55",
                                   fbERequestFilter::AppUsers, {{"7", "Ash"}, {"8 9", "Fern"}}, {},
                                   std::move(callback));
  }
};

TEST_F(SocialTest, GivesANewUserCoinsAndAKnownOneTheBackendsBalance) {
  backend.setState({.isNew = true});
  EXPECT_EQ(logIn(), Success);
  EXPECT_EQ(wallet->GetCoinsCount(), 60);
  EXPECT_EQ(progress->getUser(), Backend::kUserId);
  EXPECT_THAT(callsOf("setUser"), ElementsAre(Backend::kUserId));

  // A known user's balance replaces the 60 coins: the result is 7, not 67.
  backend.setState({.coins = 7});
  EXPECT_EQ(logIn(), Success);
  EXPECT_EQ(wallet->GetCoinsCount(), 7);
}

TEST_F(SocialTest, ALoginFailsOnlyWhenTheHostSaysSo) {
  EXPECT_EQ(logIn(""), Failure);
  EXPECT_THAT(server.getRequests(), IsEmpty());

  // The host accepts this login, so a refusal by the backend still counts as success but leaves no
  // user set.
  EXPECT_EQ(logIn("a-token-that-the-backend-refuses"), Success);
  EXPECT_EQ(progress->getUser(), "");
  // Names the user but no coins, so the starting balance stays.
  server.setReply("updateUser", {R"({"fbid":"1001"})"});
  EXPECT_EQ(logIn(), Success);
  EXPECT_EQ(wallet->GetCoinsCount(), Wallet::kStartingCoins);
}

TEST_F(SocialTest, AnUnreachableHostAnswersFailureAndGivesInputBack) {
  host->setReachable(false);
  EXPECT_EQ(logIn(), Failure);

  Answers<fbSSendRequest> request;
  sendRequest(request.keep());
  test::stepFrames();
  EXPECT_THAT(request.codes, ElementsAre(Failure));
  EXPECT_FALSE(isWaiting());

  Answers<fbEErrorCode> logout;
  // Disables input first, so that the check below shows that even a failed logout gives it back.
  client->SetRunningSceneEnabled(false);
  client->fbLogout(logout.keep());
  EXPECT_EQ(logout.only(), Failure);
  EXPECT_FALSE(isWaiting());

  // With the host reachable and online again, the unknown call is the one reason left for not
  // being logged in.
  host->setReachable(true);
  host->setOnline(true);
  host->setAnswer("IsLoggedIn", HostResult::notFound());
  EXPECT_EQ(loginStatus(), fbELoginStatus::NotLoggedIn);
}

TEST_F(SocialTest, OfflineCountsAsNotLoggedIn) {
  beLoggedIn();
  EXPECT_EQ(loginStatus(), fbELoginStatus::LoggedIn);
  host->setOnline(false);
  EXPECT_EQ(loginStatus(), fbELoginStatus::NotLoggedIn);
}

TEST_F(SocialTest, WaitsForItsOwnAnswerAcrossASceneChange) {
  // Posted before a login is asked for. If the later login took this stray success, its answer
  // would not be the Failure expected below.
  BubblesClient::postLoginAnswer(true);
  host->setAnswerDelay(1);
  Answers<fbEErrorCode> answers;
  client->fbLogin("", answers.keep());
  // Half of the one-second delay, so the wait must still last.
  test::stepSeconds(0.5f);
  EXPECT_TRUE(isWaiting());

  test::runNewScene();
  test::stepSeconds(1);
  EXPECT_EQ(answers.only(), Failure);
  // Asks the dispatcher, because isWaiting() would look at the scene that was replaced.
  EXPECT_TRUE(InputDispatcher::getInstance()->isEnabled());
}

TEST_F(SocialTest, ACallBackMayAskAgain) {
  // The host's own answer is empty, so the result comes later through postRequestAnswer().
  host->setAnswer("SendRequest", HostResult::of());
  Answers<fbSSendRequest> second;
  sendRequest([&](const fbSSendRequest&, fbEErrorCode) { sendRequest(second.keep()); });
  BubblesClient::postRequestAnswer(std::nullopt);
  test::stepFrames(2);
  // The first callback has already sent the second request, so ending the first wait must not end
  // the new one.
  EXPECT_TRUE(isWaiting());

  BubblesClient::postRequestAnswer(fbSSendRequest{{"7"}, "r1"});
  test::stepFrames();
  EXPECT_THAT(second.only(), FieldsAre(ElementsAre("7"), "r1"));
  EXPECT_FALSE(isWaiting());
  EXPECT_THAT(callsOf("SendRequest"), Each("Title|Text|null|send|55|app_users|[7,8 9]|[]"));
}

TEST_F(SocialTest, SplitsOpenedRequestIdsAtEveryComma) {
  EXPECT_THAT(client->GetNotifiedRequestIds(), IsEmpty());
  // Two commas make three pieces, the last one empty, while the case above gives no pieces at all.
  host->setAnswer("GetOpenedRequestIds", HostResult::of("11,22,"));
  EXPECT_THAT(client->GetNotifiedRequestIds(), ElementsAre("11", "22", ""));
}

TEST_F(SocialTest, ReadsUserDetailsAndTheReasonsForRefusingThem) {
  const auto ask = [&](const std::string& userId, const dev::Reply& reply) {
    // The question mark ends the id, so that the reply for 1 does not also match longer ids.
    server.setReply("/" + userId + "?", reply);
    Answers<fbSBasicUserInfo> answers;
    client->fbGetBasicUserInfo(userId, answers.keep());
    answers.only();
    return answers;
  };
  // The locale is a number, not text, and is read as empty.
  EXPECT_THAT(
      ask("1",
          {R"({"id":"1","name":"Ash Fell","first_name":"Ash","last_name":"Fell","locale":5,"gender":"female"})"})
          .results,
      ElementsAre(FieldsAre("1", "Ash", "Fell", "", "Ash Fell", "", fbEGender::Female)));
  // The reason is taken from the body although the status is 400. A subcode without a meaning of
  // its own, here 1, becomes plain Failure.
  const std::pair<const char*, fbEErrorCode> refusals[] = {
      {"463", TokenExpired}, {"458", AppNotAuthorized}, {"467", TokenInvalid}, {"1", Failure}};
  for (const auto& [subcode, code] : refusals) {
    EXPECT_THAT(ask("2", {R"({"error":{"error_subcode":)" + std::string(subcode) + "}}", 400}).codes,
                ElementsAre(code));
  }
}

TEST_F(SocialTest, ReadsAppRequests) {
  // A request needs its own id and a sender, and an object, if present, needs an id; the last four
  // elements each break one of these rules. The sender may lack an id, as b shows.
  server.setReply("apprequests", {R"({"data":[
      {"id":"a","from":{"id":"7","name":"Ash Fell"},"to":{"id":"1","name":"Robin"},"data":"d","object":{"id":"55"},"action_type":"askfor"},
      {"id":"b","from":{"name":"Ééééééééééééé"}},
      {"id":"no sender"}, {"from":{}}, {"id":"no object id","from":{},"object":{}}, 5]})"});
  Answers<std::vector<fbSRequest>> requests;
  client->fbGetRequests(requests.keep());
  // Names shrink to their first word, and a long one is cut between characters, not inside an é,
  // which takes two bytes in UTF-8.
  EXPECT_THAT(requests.only(),
              ElementsAre(FieldsAre("7", "1", "Ash", "Robin", "d", "a", "55", fbERequestType::AskFor),
                          FieldsAre("", "", "Éééééééééé", "", "", "b", "", fbERequestType::Other)));
}

TEST_F(SocialTest, EncodesOutsideValuesInAddressesAndForms) {
  host->setLoggedIn("t&k");
  server.setReply("", {"true"});
  const auto send = [&](const auto& call) {
    Answers<fbEErrorCode> answers;
    call(answers.keep());
    EXPECT_EQ(answers.only(), Success);
    const dev::Request request = server.getRequests().back();
    return request.method + " " + request.target + " " + request.body;
  };
  // Encoded as %2F and %3F, the slash and the question mark can neither climb the path nor begin a
  // query.
  EXPECT_EQ(send([&](auto done) { client->fbDeleteRequest("../me?x", done); }),
            "DELETE //..%2Fme%3Fx?access_token=t%26k ");
  // A raw & in the message would add a second link field to the form.
  EXPECT_EQ(send([&](auto done) {
              client->fbUploadFeed({"l", "p", "n", "c", "d", "a&link=b"}, done);
            }),
            "POST //me/feed?access_token=t%26k "
            "caption=c&message=a%26link%3Db&description=d&name=n&picture=p&link=l");
  // The batch is encoded twice: the token t&k becomes t%26k inside the JSON, and then t%2526k when
  // the whole list is encoded for the form.
  EXPECT_EQ(send([&](auto done) { client->fbDeleteBatchRequest({"1\""}, done); }),
            "POST / access_token=t%26k&batch=" +
                percentEncode(R"([{"method":"DELETE","relative_url":"1%22?access_token=t%26k"}])"));
}

}  // namespace
