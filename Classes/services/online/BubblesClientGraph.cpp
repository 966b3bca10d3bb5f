// The social network's Graph API.

#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/Replies.h"
#include "Classes/services/online/RequestWrapper.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Json.h"
#include "engine/host/Deployment.h"
#include "engine/net/Url.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// The Graph API resolves this id to the owner of the access token, so a request that uses it must
// carry the token.
constexpr const char* kMe = "me";
constexpr int kMaxFirstNameLength = 10;

// These are the subcodes that `readErrorCode` tells apart; any other value ends as a plain
// failure.
constexpr int kTokenExpiredSubcode = 463;
constexpr int kAppNotAuthorizedSubcode = 458;
constexpr int kTokenInvalidSubcode = 467;

// Adds no separator, so a path brings its own leading slash. The batch call passes an empty path
// to post to the root.
std::string graphUrl(const std::string& path) {
  return Deployment::getInstance()->graphUrl + path;
}

// Only the value is encoded, so the name must already fit a URL. A message of "a&b" becomes
// `message=a%26b`, and its ampersand cannot start another field.
std::string field(const char* name, const std::string& value) {
  return name + ('=' + percentEncode(value));
}

// Asks the host for the token on each call, so a request built after a new login carries the new
// one. The caller supplies the '?' or '&' in front.
std::string tokenField() {
  return field("access_token", BubblesClient::getInstance()->fbAccessToken());
}

std::string feedForm(const fbSFeedData& feed) {
  return field("caption", feed.caption) + '&' + field("message", feed.message) + '&' +
         field("description", feed.description) + '&' + field("name", feed.name) + '&' +
         field("picture", feed.picture) + '&' + field("link", feed.link);
}

const char* nameOf(fbEProfileImageType size) {
  switch (size) {
    case fbEProfileImageType::Small: return "small";
    case fbEProfileImageType::Normal: return "normal";
    case fbEProfileImageType::Large: return "large";
    // Covers Square as well as a value outside the enumeration.
    default: return "square";
  }
}

// Judges the outcome by the failure flag alone and ignores the body, unlike `fbDeleteRequest`,
// which checks both.
void postForm(std::string url, std::string form, BubblesClient::Callback<fbEErrorCode> callback) {
  RequestWrapper::sendRequest(
      {std::move(url), HttpMethod::Post, std::move(form)},
      [callback](const std::string&, bool failed) { reply(callback, codeFor(!failed)); });
}

fbEGender readGender(const std::string& gender) {
  if (gender == "male") return fbEGender::Male;
  if (gender == "female") return fbEGender::Female;
  return fbEGender::Other;
}

fbSBasicUserInfo readUserInfo(const Value& answer) {
  return {.id = answer["id"].asString(),
          .first_name = answer["first_name"].asString(),
          .last_name = answer["last_name"].asString(),
          .locale = answer["locale"].asString(),
          .name = answer["name"].asString(),
          .username = answer["username"].asString(),
          .gender = readGender(answer["gender"].asString())};
}

// Expects the body of a failed request, where the Graph API puts its error object.
fbEErrorCode readErrorCode(const Value& answer) {
  switch (answer["error"]["error_subcode"].asInt()) {
    case kTokenExpiredSubcode: return fbEErrorCode::TokenExpired;
    case kAppNotAuthorizedSubcode: return fbEErrorCode::AppNotAuthorized;
    case kTokenInvalidSubcode: return fbEErrorCode::TokenInvalid;
    default: return fbEErrorCode::Failure;
  }
}

// Rejects no entry; the optional gives it the same form as `readRequest`, which does reject some.
std::optional<fbSFriendsList> readFriend(const Value& entry) {
  return fbSFriendsList{entry["id"].asString(), entry["name"].asString()};
}

/// Cut by characters, not bytes, so that what is left is still UTF-8.
std::string firstNameOf(const std::string& name) {
  // Without a space `find` returns npos, and `substr` then takes the whole name.
  const std::string word = name.substr(0, name.find(' '));
  int characters = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx. For "é", stored as C3 A9, C3 masks to C0
    // and counts, while A9 masks to 80 and does not.
    const bool startsCharacter = (word[i] & 0xC0) != 0x80;
    // Cuts at the first byte of the eleventh character, so a word of exactly ten stays whole:
    // "Christopher" becomes "Christophe".
    if (startsCharacter && ++characters > kMaxFirstNameLength) return word.substr(0, i);
  }
  return word;
}

// These words must stay the same as those `nameOf(fbERequestType)` gives the host when a request
// is sent, or a request would come back as Other.
fbERequestType readRequestType(const std::string& action) {
  if (action == "turn") return fbERequestType::Turn;
  if (action == "send") return fbERequestType::Send;
  if (action == "askfor") return fbERequestType::AskFor;
  return fbERequestType::Other;
}

std::optional<fbSRequest> readRequest(const Value& entry) {
  // Without its own id a request could not be deleted later, and without a sender there is nobody
  // to name.
  if (!entry["id"].isString() || !entry["from"].isDictionary()) return std::nullopt;
  // The object is optional: a request without one passes, but one whose object has no string id is
  // rejected.
  if (entry["object"].isDictionary() && !entry["object"]["id"].isString()) return std::nullopt;
  return fbSRequest{.fromId = entry["from"]["id"].asString(),
                    .toId = entry["to"]["id"].asString(),
                    .fromFirstName = firstNameOf(entry["from"]["name"].asString()),
                    .toName = entry["to"]["name"].asString(),
                    .data = entry["data"].asString(),
                    .requestId = entry["id"].asString(),
                    .objectId = entry["object"]["id"].asString(),
                    .type = readRequestType(entry["action_type"].asString())};
}

}  // namespace

void BubblesClient::fbGetBasicUserInfo(const std::string& userId,
                                       Callback<fbSBasicUserInfo, fbEErrorCode> callback) {
  const std::string url = graphUrl("/" + percentEncode(userId) + "?" + tokenField());
  RequestWrapper::sendRequestHandleJson({.url = url, .useCache = true},
                                        [callback](const Value& answer, bool failed) {
                                          // The body is read on failure too, because its subcode
                                          // tells the caller whether the token expired, was
                                          // invalid or lost its authorization. The record that
                                          // goes with it is empty.
                                          if (failed)
                                            return reply(callback, fbSBasicUserInfo{}, readErrorCode(answer));
                                          reply(callback, readUserInfo(answer), fbEErrorCode::Success);
                                        });
}

void BubblesClient::fbGetMyBasicUserInfo(Callback<fbSBasicUserInfo, fbEErrorCode> callback) {
  fbGetBasicUserInfo(kMe, std::move(callback));
}

// Reports the list alone, so a caller cannot tell a failed request from a player without friends.
void BubblesClient::fbGetPlayingFriends(Callback<std::vector<fbSFriendsList>> callback) {
  RequestWrapper::sendRequestHandleJson(
      {.url = graphUrl("/v2.2/me/friends?" + tokenField()), .useCache = true},
      replyWithList(std::move(callback), readFriend));
}

void BubblesClient::fbGetFriends() {
  RequestWrapper::sendRequestHandleJson(
      {.url = graphUrl("/v2.0/me/invitable_friends?" + tokenField()), .useCache = true}, nullptr);
}

void BubblesClient::fbGetRequests(Callback<std::vector<fbSRequest>, fbEErrorCode> callback) {
  const std::string url =
      graphUrl("/me/apprequests?fields=id,to,data,from,action_type,object.id&" + tokenField());
  // Caching is not asked for here, unlike in the friend reads: requests disappear once deleted,
  // and an old list would offer them again.
  RequestWrapper::sendRequestHandleJson({url}, [callback](const Value& answer, bool failed) {
    reply(callback, failed ? std::vector<fbSRequest>() : readList(answer["data"], readRequest),
          codeFor(!failed));
  });
}

void BubblesClient::fbGetFriendProfileImage(const std::string& userId, fbEProfileImageType size,
                                            std::function<void(Sprite*)> callback) {
  if (userId.empty()) return;
  std::string url = graphUrl("/" + percentEncode(userId) + "/picture?type=" + nameOf(size));
  // Only "me" needs the token to be resolved; with any other id the picture is requested without
  // it.
  if (userId == kMe) url += "&" + tokenField();

  const bool isOwnPicture = userId == FBUserDefault::getInstance()->getUser();
  RequestWrapper::sendRequestHandleImage(
      {.url = url, .useCache = isOwnPicture}, [userId, callback](const Image* image) {
        // Either step can come up empty, the download or the texture. Both cases reach the
        // call-back as null, never as a sprite without a texture.
        Texture* texture = image ? TextureCache::getInstance()->addImage(*image, userId) : nullptr;
        reply(callback, texture ? Sprite::createWithTexture(texture) : nullptr);
      });
}

void BubblesClient::fbGetMyProfileImage(fbEProfileImageType size, std::function<void(Sprite*)> callback) {
  fbGetFriendProfileImage(kMe, size, std::move(callback));
}

// The token travels in the URL and the feed's fields in the form body. Empty fields are sent as
// well, for example as `caption=`.
void BubblesClient::fbUploadFeed(const fbSFeedData& feed, Callback<fbEErrorCode> callback) {
  postForm(graphUrl("/me/feed?" + tokenField()), feedForm(feed), std::move(callback));
}

void BubblesClient::fbDeleteRequest(const std::string& requestId, Callback<fbEErrorCode> callback) {
  RequestWrapper::sendRequest(
      {graphUrl("/" + percentEncode(requestId) + "?" + tokenField()), HttpMethod::Delete},
      [callback](const std::string& body, bool failed) {
        // The body must be exactly `true`. Any other text counts as a failure, even when the
        // request itself went through.
        reply(callback, codeFor(!failed && body == "true"));
      });
}

void BubblesClient::fbDeleteBatchRequest(const std::vector<std::string>& requestIds,
                                         Callback<fbEErrorCode> callback) {
  // Read once, so that the batch and each deletion in it carry the same token.
  const std::string token = tokenField();
  Array batch;
  for (const std::string& id : requestIds) {
    // The token in here is already encoded, and `field` encodes the whole batch again below. That
    // is needed: a '|' becomes %7C here and %257C in the form, and decoding the form gives back
    // the %7C that a URL needs.
    batch.emplace_back(Dictionary{{"method", "DELETE"}, {"relative_url", percentEncode(id) + "?" + token}});
  }
  // The batch call needs a token of its own besides those in its entries. An empty id list is
  // still sent, as an empty array.
  postForm(graphUrl(""), token + '&' + field("batch", printJson(batch)), std::move(callback));
}
