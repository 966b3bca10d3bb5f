/*
 * Exercises BubblesClient against a local test server that can answer correctly, wrongly or not at
 * all. A typical test logs a user in, scripts the backend's state or a raw reply, makes calls with
 * Answers collecting the results, and then compares these with the requests that the server
 * received. expectEveryCallToFail() is the shared measure for bad conditions: it needs a logged-in
 * user, an untouched wallet and no customer identifier yet. The last two tests search the log or
 * the saved bytes for tokens.
 */
#include <filesystem>

#include "Classes/services/online/TicketHandler.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/host/Deployment.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/CredentialStore.h"
#include "tests/services/ServicesTest.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;
using namespace testing;
using test::Answers;

namespace {

using enum fbEErrorCode;

class BackendTest : public test::ServicesTest {
 protected:
  Answers<buUpdateData> update(bool updateCoins = false) {
    Answers<buUpdateData> answers;
    client->buUpdateServerData({}, 0, 0, answers.keep(), updateCoins);
    // Comes before the return because callers read the codes at once.
    answers.only();
    return answers;
  }

  /// Makes every read at once, and expects each to end in its failure result with nothing changed.
  void expectEveryCallToFail() {
    // The callbacks write to these locals, so each answer has to be collected below before the
    // method returns.
    Answers<buSMyLevelsData> levels;
    Answers<std::vector<buSFriendsLevels>> friends;
    Answers<std::vector<buSFriendsScoreForLevel>> scores;
    Answers<std::uint64_t> time;
    client->buGetServersData(levels.keep());
    client->buGetFriendsLevels(friends.keep());
    client->buGetFriendsHighScores(0, scores.keep());
    client->buGetServerTime(time.keep());
    // Reports nothing back to the caller, so its failure shows in the unchanged coins and the
    // empty customer identifier.
    client->csGetTickets(applyTicket);

    EXPECT_THAT(update(true).codes, ElementsAre(Failure));
    EXPECT_THAT(levels.only().levels, IsEmpty());
    EXPECT_THAT(friends.only(), IsEmpty());
    EXPECT_THAT(scores.only(), IsEmpty());
    EXPECT_EQ(time.only(), 0u);
    EXPECT_EQ(wallet->GetCoinsCount(), Wallet::kStartingCoins);
    EXPECT_EQ(progress->getLastLoggedUser(), Backend::kUserId);
    EXPECT_EQ(client->getCustomerIdentifier(), "");
  }
};

TEST_F(BackendTest, SendsProgressAndReadsItBack) {
  beLoggedIn();
  backend.setState({.coins = 100});
  const std::vector<buSLevelData> levels = {{0, 3, 1200}, {1, 1, 300}};
  client->buUpdateServerData(levels, 2, -15, nullptr, false);

  const std::string token = BubblesClient::Encrypt(Backend::kToken);
  EXPECT_THAT(
      bodiesOf("/1.1/424242/updateUser"),
      ElementsAre(R"({"token":")" + token +
                  R"(","scores":[{"c":1200,"t":3,"l":0},{"c":300,"t":1,"l":1}],"r":"2","c_diff":"-15"})"));
  EXPECT_EQ(server.getRequests().at(0).headers.at("Content-Encoding"), "deflate");

  Answers<buSMyLevelsData> stored;
  client->buGetServersData(stored.keep());
  // The stored 100 coins and the sent difference of -15 make 85.
  EXPECT_THAT(stored.only(), FieldsAre(levels, 2, 85));
  EXPECT_THAT(stored.codes, ElementsAre(Success));
}

TEST_F(BackendTest, TakesTheBalanceOnlyWhenAskedAndForTheSameKnownUser) {
  // Each case after the first changes one thing about it: the coins are not asked for, the user is
  // new, the id is another user's, the number is in quotes, or there is none. The balance then
  // stays at 30, yet the update still succeeds.
  const std::tuple<const char*, bool, int> cases[] = {
      {R"({"fbid":"1001","coins":99})", true, 99},
      {R"({"fbid":"1001","coins":99})", false, 30},
      {R"({"fbid":"1001","coins":99,"is_new":true})", true, 30},
      {R"({"fbid":"2002","coins":99})", true, 30},
      {R"({"fbid":"1001","coins":"99"})", true, 30},
      {R"({"fbid":"1001"})", true, 30},
  };
  for (const auto& [answer, updateCoins, balance] : cases) {
    beLoggedIn();
    wallet->SetCoinsCount(30);
    server.setReply("updateUser", {answer});
    EXPECT_THAT(update(updateCoins).codes, ElementsAre(Success));
    EXPECT_EQ(wallet->GetCoinsCount(), balance) << answer;
  }
}

TEST_F(BackendTest, AsksNothingForNobodyAndFallsBackOnTheConfirmedToken) {
  Answers<buSMyLevelsData> levels;
  client->buGetServersData(levels.keep());
  // Read without letting a frame pass, so the failure must arrive inside the call itself.
  EXPECT_THAT(levels.codes, ElementsAre(Failure));
  EXPECT_THAT(update().codes, ElementsAre(Failure));
  EXPECT_THAT(server.getRequests(), IsEmpty());

  beLoggedIn();
  update();
  // The host now has no token, so the next update can succeed only with the one kept from the
  // update before.
  host->setLoggedIn("");
  EXPECT_THAT(update().codes, ElementsAre(Success));
}

TEST_F(BackendTest, SendsNoUpdateWithoutTheTokenKey) {
  beLoggedIn();
  Deployment::getInstance()->tokenKey.clear();
  EXPECT_THAT(update().codes, ElementsAre(Failure));
  EXPECT_THAT(server.getRequests("updateUser"), IsEmpty());
}

TEST_F(BackendTest, FetchesFriendsLevelsAndScores) {
  beLoggedIn();
  // The second id holds a quote and a bracket, which would end the list early if it were pasted
  // into a request body without escaping.
  backend.setState({.friends = {{"7", "Ash", 12, 5000}, {"8\"]", "Fern", 3, 900}}});
  Answers<std::vector<buSFriendsLevels>> levels;
  Answers<std::vector<buSFriendsScoreForLevel>> scores;
  client->buGetFriendsLevels(levels.keep());
  client->buGetFriendsHighScores(4, scores.keep());

  EXPECT_THAT(levels.only(), ElementsAre(FieldsAre("7", 12), FieldsAre("8\"]", 3)));
  EXPECT_THAT(scores.only(), ElementsAre(FieldsAre("7", "Ash", 5000), FieldsAre("8\"]", "Fern", 900)));
  EXPECT_THAT(bodiesOf("getListCurrentLevel"), ElementsAre(R"({"fbid":["7","8\"]"]})"));
  // The user's own id, 1001, leads the list, ahead of the friends.
  EXPECT_THAT(bodiesOf("getListHighScores"),
              ElementsAre(R"({"level":4,"from":0,"to":20,"friends":["1001","7","8\"]"]})"));
}

TEST_F(BackendTest, AsksForNoScoresWithoutFriends) {
  beLoggedIn();
  Answers<std::vector<buSFriendsScoreForLevel>> scores;
  client->buGetFriendsHighScores(0, scores.keep());
  EXPECT_THAT(scores.only(), IsEmpty());
  EXPECT_THAT(server.getRequests("/1.1/"), IsEmpty());
}

TEST_F(BackendTest, SkipsMalformedElementsAndKeepsTheRest) {
  beLoggedIn();
  // Only the last element has three numbers, and its 40.9 is cut to 40. The others lack c, are no
  // object or have t in quotes. The quoted r counts as 0, just as the absent coins do.
  server.setReply(
      "getListLevelStars",
      {R"({"data":{"r":"1","score":[{"l":0,"t":1},5,{"l":1,"t":"2","c":3},{"l":2,"t":3,"c":40.9}]}})"});
  // A time may come in quotes: this is the largest unsigned 64-bit value, which a double could not
  // hold exactly.
  server.setReply("getTime", {R"({"time":"18446744073709551615"})"});
  Answers<buSMyLevelsData> levels;
  Answers<std::uint64_t> time;
  client->buGetServersData(levels.keep());
  client->buGetServerTime(time.keep());
  EXPECT_THAT(levels.only(), FieldsAre(ElementsAre(buSLevelData{2, 3, 40}), 0, 0));
  EXPECT_EQ(time.only(), UINT64_MAX);
}

TEST_F(BackendTest, SurvivesEveryKindOfBadAnswer) {
  // Left without its closing brace, so that it is bad JSON on its own. Once a reply adds the
  // brace, the one thing wrong is the status, the error member, the cut or the size; trailing
  // spaces are valid JSON. Accepting it by mistake would show, for instance as a balance of 0.
  const std::string plausible =
      R"({"fbid":"1001","coins":0,"id":"x","time":"5","data":[{"fbid":"7","name":"Ash","level":1,"score":1}])";
  const dev::Reply badReplies[] = {
      {""},
      {plausible},
      {plausible + "}", 500},
      {plausible + R"(,"error":0})"},
      {.body = plausible + "}", .cutShort = true},
      {plausible + "}" + std::string(HttpClient::kMaxResponseSize, ' ')},
      {R"({"fbid":1001,"coins":[],"id":7,"time":5,"data":"none","tickets":{"a":1}})"},
      {R"({"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
  };
  beLoggedIn();
  backend.setState({.friends = {{"7", "Ash"}}});
  for (const dev::Reply& reply : badReplies) {
    SCOPED_TRACE(reply.body.substr(0, 120));
    for (const char* service : {"/1.1/", "/b1.0/"}) server.setReply(service, reply);
    expectEveryCallToFail();
  }

  // A held reply does not come, so the timeout of 0.05 seconds has to end the calls.
  server.hold();
  HttpClient::getInstance()->setTimeout(0.05f);
  expectEveryCallToFail();
}

TEST_F(BackendTest, ContactsNobodyWithoutADeployment) {
  *Deployment::getInstance() = {};
  // With a user logged in, the empty deployment is the one reason left to send nothing.
  beLoggedIn();
  client->csGetTickets(applyTicket);
  client->fbGetMyBasicUserInfo(nullptr);
  client->fbGetMyProfileImage(fbEProfileImageType::Square, nullptr);
  client->buGetServersData(nullptr);
  // Nothing went to the worker thread, or it could not all have been answered within the frame.
  test::stepFrames();
  EXPECT_FALSE(HttpClient::getInstance()->isBusy());
  expectEveryCallToFail();
  EXPECT_THAT(server.getRequests(), IsEmpty());
}

/// Every byte that is saved in the directory.
std::string contentsOf(const dev::TemporaryDirectory& directory) {
  std::string bytes;
  // Looks at the top level of the directory, not into subdirectories.
  for (const auto& file : std::filesystem::directory_iterator(directory.getPath()))
    bytes += FileUtils::readFile(file.path()).value();
  return bytes;
}

TEST_F(BackendTest, KeepsTheTokenOutOfTheLogAndTheSettings) {
  // Static, because this test does not take its sink back: a line logged after the body returns
  // still needs a string to go to.
  static std::string log;
  setLogSink([](LogLevel, std::string_view line) { log += line; });
  const dev::TemporaryDirectory data;
  settings->open(data.getPath());
  beLoggedIn();
  server.setReply("friends", {R"({"data":[],"paging":{"next":"?access_token=EAAB-secret-token"}})"});

  client->fbGetMyBasicUserInfo(nullptr);
  client->fbGetPlayingFriends(nullptr);
  client->fbGetMyProfileImage(fbEProfileImageType::Large, nullptr);
  client->fbDeleteBatchRequest({"1"}, nullptr);
  EXPECT_THAT(update().codes, ElementsAre(Success));

  // Finding /me/friends proves that the log was really filled; otherwise the absence of the token
  // would mean nothing.
  EXPECT_THAT(log, AllOf(HasSubstr("/me/friends"), Not(HasSubstr(Backend::kToken))));
  EXPECT_THAT(contentsOf(data), AllOf(HasSubstr("last_logged_user"), Not(HasSubstr(Backend::kToken))));
}

TEST(BubblesClient, MovesATokenThatWasLeftInTheSettings) {
  const dev::TemporaryDirectory data;
  Settings* settings = Settings::getInstance();
  settings->open(data.getPath());
  settings->setString("last_logged_token", "old-secret");
  // Opening again reads the token from disk, as a new start of the program would.
  settings->open(data.getPath());

  // Obtaining the client is what moves the token, so the token must already be stored here.
  BubblesClient::getInstance();
  settings->close();
  EXPECT_EQ(CredentialStore::getInstance()->get("last_logged_token"), "old-secret");
  // Searches the raw bytes, because SQLite can leave the text of a deleted row in its file.
  EXPECT_THAT(contentsOf(data), Not(HasSubstr("old-secret")));
}

}  // namespace
