// The game backend.

#include "Classes/services/online/BubblesClient.h"

#include <charconv>

#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/HostClasses.h"
#include "Classes/services/online/Replies.h"
#include "Classes/services/online/RequestWrapper.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/host/Deployment.h"
#include "engine/host/HostCall.h"
#include "engine/net/Url.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Compression.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Xxtea.h"

using namespace engine;

namespace {

constexpr HostMethod kHasInternetConnection{NativeActivityClassName, "HasInternetConnection", "()Z"};

constexpr const char* kTokenKey = "last_logged_token";
// Carries the caller's wish about coins from the request to acceptUpdate, which reads it when the
// answer arrives.
constexpr const char* kUpdateCoinsKey = "updateCoins";
constexpr int kHighScoreCount = 20;

// Joins the address of one backend call, so "getTime" ends up after the version and the app id.
// Only the app id is percent-encoded; the call name goes in as it is and must already be fit for a
// URL.
std::string backendUrl(const char* call) {
  const Deployment* deployment = Deployment::getInstance();
  return deployment->backendUrl + "/1.1/" + percentEncode(deployment->socialAppId) + "/" + call;
}

// Sends JSON in the form the backend calls here share: compressed, then base64, with the header
// that announces the compression.
void post(const char* call, const std::string& json, RequestWrapper::JsonCallback callback) {
  RequestWrapper::sendRequestHandleJson({.url = backendUrl(call),
                                         .method = HttpMethod::Post,
                                         .body = BubblesClient::ZipData(json),
                                         .deflateHeader = true},
                                        std::move(callback));
}

/// Earlier versions kept the token in the plain settings.
void moveTokenOutOfSettings() {
  Settings* settings = Settings::getInstance();
  // An empty setting is not copied, so later starts do not overwrite the stored token with
  // nothing. The plain copy is removed only after the token has been handed to the credential
  // store.
  if (const std::string token = settings->getString(kTokenKey); !token.empty()) {
    CredentialStore::getInstance()->set(kTokenKey, token);
  }
  settings->remove(kTokenKey);
}

// The backend takes members in a fixed order, which a dictionary would not keep.

std::string updateUserJson(const std::string& token, const std::vector<buSLevelData>& levels, int resetCount,
                           int coinDelta) {
  // Builds the list by hand, with a comma before every entry but the first. A level with c 2500, t
  // 3 and l 7 becomes {"c":2500,"t":3,"l":7}.
  std::string scores;
  for (const buSLevelData& level : levels) {
    if (!scores.empty()) scores += ',';
    scores += format(R"({"c":%d,"t":%d,"l":%d})", level.c, level.t, level.l);
  }
  // The reset count and the coin difference are written as strings, unlike the numbers within the
  // scores: a difference of 50 gives "c_diff":"50". The encrypted token is base64, so it holds no
  // character that would need escaping in JSON.
  return format(R"({"token":"%s","scores":[%s],"r":"%d","c_diff":"%d"})",
                BubblesClient::Encrypt(token).c_str(), scores.c_str(), resetCount, coinDelta);
}

// Asks for one level's scores over the range 0 to 20 among the given ids. The ids go through the
// JSON printer, which quotes them.
std::string highScoresJson(int levelIndex, const Array& ids) {
  return format(R"({"level":%d,"from":0,"to":%d,"friends":%s})", levelIndex, kHighScoreCount,
                printJson(ids).c_str());
}

// Appends to the ids passed in, so a caller can put further players in front of the friends.
Array withIdsOf(const std::vector<fbSFriendsList>& friends, Array ids = {}) {
  for (const fbSFriendsList& person : friends) ids.emplace_back(person.id);
  return ids;
}

// has_coins is kept apart from the amount so that a real balance of 0 can be told from an answer
// without coins.
buUpdateData readUpdate(const Value& answer) {
  return {.fbid = answer["fbid"].asString(),
          .coins = answer["coins"].asInt(),
          .is_new = answer["is_new"] == true,
          .legal = answer["legal"] == true,
          .has_coins = answer["coins"].isNumber()};
}

// Takes over an answer that was found valid. The server's coins replace those in the wallet only
// if the account is not new, it is the one last logged in on this device, the answer has a number
// of coins and the request asked for it. In other cases the wallet stays as it is, while the user
// and the token are stored regardless.
void acceptUpdate(const buUpdateData& update, const std::string& token) {
  FBUserDefault* progress = FBUserDefault::getInstance();
  // Must be worked out before setLastLoggedUser below, after which the comparison would hold for
  // whoever logged in.
  const bool isReturningUser = !update.is_new && progress->getLastLoggedUser() == update.fbid;
  if (isReturningUser && update.has_coins && Settings::getInstance()->getBool(kUpdateCoinsKey)) {
    Wallet::getInstance()->SetCoinsCount(update.coins);
  }
  progress->setLastLoggedUser(update.fbid);
  CredentialStore::getInstance()->set(kTokenKey, token);
}

// An entry counts only if all three members are numbers; otherwise there is no level, rather than
// one filled with zeros. The values are placed by position, in the order l, t, c.
std::optional<buSLevelData> readLevel(const Value& entry) {
  if (!entry["l"].isNumber() || !entry["t"].isNumber() || !entry["c"].isNumber()) return std::nullopt;
  return buSLevelData{entry["l"].asInt(), entry["t"].asInt(), entry["c"].asInt()};
}

buSMyLevelsData readMyLevels(const Value& data) {
  return {readList(data["score"], readLevel), data["r"].asInt(), data["coin"].asInt()};
}

std::optional<buSFriendsLevels> readFriendLevel(const Value& entry) {
  if (!entry["fbid"].isString() || !entry["level"].isNumber()) return std::nullopt;
  return buSFriendsLevels{entry["fbid"].asString(), entry["level"].asInt()};
}

std::optional<buSFriendsScoreForLevel> readFriendScore(const Value& entry) {
  if (!entry["fbid"].isString() || !entry["name"].isString() || !entry["score"].isNumber())
    return std::nullopt;
  return buSFriendsScoreForLevel{entry["fbid"].asString(), entry["name"].asString(), entry["score"].asInt()};
}

// The time comes as text. Reading stops at the first character that is not a digit, so "1700x"
// gives 1700. Text without leading digits, or a number too large for 64 bits, leaves the 0 set
// above.
std::uint64_t readTime(const std::string& digits) {
  std::uint64_t time = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), time);
  return time;
}

}  // namespace

BubblesClient* BubblesClient::getInstance() {
  static auto* shared = new BubblesClient;
  return shared;
}

// Moves the token as the client is created, so buUpdateServerData needs to look only in the
// credential store.
BubblesClient::BubblesClient() {
  moveTokenOutOfSettings();
}

// Uploads progress and logs the player in with the same call. Failure is reported with empty data,
// either at once when the request cannot be made or after the answer; success is reported only
// after the answer has been taken over.
void BubblesClient::buUpdateServerData(const std::vector<buSLevelData>& levels, int resetCount, int coinDelta,
                                       Callback<buUpdateData, fbEErrorCode> callback, bool updateCoins) {
  std::string token = fbAccessToken();
  // The token of the current Facebook session comes first; the stored one stands in when there is
  // no session token.
  if (token.empty()) token = CredentialStore::getInstance()->get(kTokenKey);
  // Without the key, the token could only go out as good as in the clear.
  if (token.empty() || Deployment::getInstance()->tokenKey.empty()) {
    return reply(callback, buUpdateData{}, fbEErrorCode::Failure);
  }

  // Written before the request goes out, because acceptUpdate reads the setting once the answer is
  // in.
  Settings::getInstance()->setBool(kUpdateCoinsKey, updateCoins);
  // The token is captured by value, so the one stored after success is the one that was sent, even
  // if the session has changed in the meantime.
  post("updateUser", updateUserJson(token, levels, resetCount, coinDelta),
       [token, callback](const Value& answer, bool failed) {
         const buUpdateData update = readUpdate(answer);
         // An answer that names nobody would otherwise log the player out.
         if (failed || update.fbid.empty()) return reply(callback, buUpdateData{}, fbEErrorCode::Failure);
         acceptUpdate(update, token);
         reply(callback, update, fbEErrorCode::Success);
       });
}

void BubblesClient::buGetServersData(Callback<buSMyLevelsData, fbEErrorCode> callback) {
  const std::string& user = FBUserDefault::getInstance()->getUser();
  // Without a known user there is nothing to ask for, so the caller gets its failure without a
  // request.
  if (user.empty()) return reply(callback, buSMyLevelsData{}, fbEErrorCode::Failure);
  post("getListLevelStars", printJson(Dictionary{{"fbid", user}}),
       [callback](const Value& answer, bool failed) {
         reply(callback, failed ? buSMyLevelsData{} : readMyLevels(answer["data"]), codeFor(!failed));
       });
}

void BubblesClient::buGetFriendsLevels(Callback<std::vector<buSFriendsLevels>> callback) {
  fbGetPlayingFriends([callback](const std::vector<fbSFriendsList>& friends) {
    // With no playing friends the answer is known to be empty and the request is saved.
    if (friends.empty()) return reply(callback, std::vector<buSFriendsLevels>());
    post("getListCurrentLevel", printJson(Dictionary{{"fbid", withIdsOf(friends)}}),
         replyWithList(callback, readFriendLevel));
  });
}

// Chains three steps, each started by the answer to the one before: the player's own id, the
// playing friends, then the scores. The level and the call-back are copied into each lambda, since
// this method has returned by the time they run. If the player is unknown or has no playing
// friends, the chain ends early with an empty list.
void BubblesClient::buGetFriendsHighScores(int levelIndex,
                                           Callback<std::vector<buSFriendsScoreForLevel>> callback) {
  using Scores = std::vector<buSFriendsScoreForLevel>;
  fbGetMyBasicUserInfo([this, levelIndex, callback](const fbSBasicUserInfo& me, fbEErrorCode code) {
    if (code == fbEErrorCode::Failure) return reply(callback, Scores());
    fbGetPlayingFriends([levelIndex, callback, myId = me.id](const std::vector<fbSFriendsList>& friends) {
      if (friends.empty()) return reply(callback, Scores());
      // The player's own id goes first, so the scores cover the player as well: with the friends a
      // and b, the ids sent are me, a, b.
      post("getListHighScores", highScoresJson(levelIndex, withIdsOf(friends, {myId})),
           replyWithList(callback, readFriendScore));
    });
  });
}

void BubblesClient::buGetServerTime(Callback<std::uint64_t> callback) {
  RequestWrapper::sendRequestHandleJson({backendUrl("getTime")},
                                        [callback](const Value& answer, bool failed) {
                                          // A failed call gives 0, as does a time that cannot be
                                          // read, so callers must take 0 to mean that the time is
                                          // unknown.
                                          reply(callback, failed ? 0 : readTime(answer["time"].asString()));
                                        });
}

void BubblesClient::buGetImageFromUrl(const std::string& url, std::function<void(const Image*)> callback) {
  RequestWrapper::sendRequestHandleImage({url}, std::move(callback));
}

bool BubblesClient::buHasInternetConnection() const {
  return kHasInternetConnection().asBool();
}

void BubblesClient::rateUsClicked() {
  AdmobHelper::getInstance()->rateUsClicked();
}

// Encryption yields raw bytes, so base64 follows to make them fit inside a JSON string. The key
// comes from the deployment; buUpdateServerData checks that it is there before it gets this far.
std::string BubblesClient::Encrypt(const std::string& token) {
  return base64Encode(xxteaEncrypt(token, Deployment::getInstance()->tokenKey));
}

// The order matters to the receiver, which has to undo the base64 before it can decompress.
std::string BubblesClient::ZipData(const std::string& json) {
  return base64Encode(compressBuffer(json).value_or(""));
}
