// The social network, as far as the host's SDK does the work.

#include "Classes/services/PendingAnswer.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/HostClasses.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/Replies.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Format.h"
#include "engine/core/WeakPtr.h"
#include "engine/host/HostCall.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// The last string of each entry is a JNI descriptor: parameter types in parentheses, then the
// return type, with V for none and Z for a boolean. It must match the host's method exactly, or
// the lookup fails. Login returns nothing because its outcome arrives later through
// `postLoginAnswer`.
constexpr HostMethod kLogin{kFacebookClass, "Login", "(Ljava/lang/String;)V"};
constexpr HostMethod kLogout{kFacebookClass, "Logout", "()Z"};
constexpr HostMethod kIsLoggedIn{kFacebookClass, "IsLoggedIn", "()Z"};
constexpr HostMethod kGetAccessToken{kFacebookClass, "GetAccessToken", "()Ljava/lang/String;"};
constexpr HostMethod kInviteFriends{kFacebookClass, "InviteFriends", "()V"};
constexpr HostMethod kGetOpenedRequestIds{kFacebookClass, "GetOpenedRequestIds", "()Ljava/lang/String;"};
// Shares its name with the next entry; the descriptor alone picks the overload. This one takes six
// strings and returns nothing, the other takes five and returns a boolean.
constexpr HostMethod kShareStory{kFacebookClass, "ShareOnFacebook",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                 "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
constexpr HostMethod kShareDialog{kFacebookClass, "ShareOnFacebook",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;)Z"};
// Eight strings, in the order in which `fbSendRequestToFriends` passes them. As all have the same
// type, a swapped pair would go unnoticed.
constexpr HostMethod kSendRequest{
    kFacebookClass, "SendRequest",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

constexpr Color kDimColor = kBlack.withAlpha(170);
constexpr int kDimZOrder = 100;

// Joins the result and its outcome, since a pending answer carries one value. When `reqSuccess` is
// false, `reqReq` is an empty record.
struct RequestAnswer {
  fbSSendRequest reqReq;
  bool reqSuccess;
};

// These stand outside the class's instance because the static `post` operations fill them from any
// thread. The call-backs stay members, which only the game thread touches.
PendingAnswer<bool> loginChanged("BubblesClient.CheckLoginChanged");
PendingAnswer<RequestAnswer> reqChanged("BubblesClient.CheckReqChanged");
/// Its scene owns it, so it goes with a scene that is replaced during a wait.
WeakPtr<Node> bgLayer;

void dimRunningScene() {
  Scene* scene = Director::getInstance()->getRunningScene();
  // One layer serves all waits, so a second wait does not darken the scene further. Once a
  // replaced scene has taken its layer along, the weak pointer is empty and a new layer can be
  // made.
  if (bgLayer || !scene) return;
  bgLayer = ColorLayer::create(kDimColor);
  scene->addChild(bgLayer, kDimZOrder);
}

void removeDimming() {
  if (bgLayer) bgLayer->removeFromParent();
  // Without the reset, a layer that something else still held would make the next
  // `dimRunningScene` return early.
  bgLayer.reset();
}

HostValue nameOf(fbERequestType type) {
  switch (type) {
    case fbERequestType::Turn: return "turn";
    case fbERequestType::Send: return "send";
    case fbERequestType::AskFor: return "askfor";
    default: return {};
  }
}

HostValue nameOf(fbERequestFilter filter) {
  switch (filter) {
    // No filter is an empty string, which differs from the empty `HostValue` for a value outside
    // the enumeration.
    case fbERequestFilter::None: return "";
    case fbERequestFilter::AppUsers: return "app_users";
    case fbERequestFilter::AppNonUsers: return "app_non_users";
    default: return {};
  }
}

/// The ids as the host's SDK reads them: unquoted, as they came from the social network.
std::string idList(const std::vector<fbSFriendsList>& friends) {
  std::string list = "[";
  for (const fbSFriendsList& person : friends) {
    // Compares addresses to find the first element, so the loop must go by reference. Ids 12 and
    // 34 give `[12,34]`, and an empty list gives `[]`.
    if (&person != &friends.front()) list += ',';
    list += person.id;
  }
  return list + "]";
}

void adoptUser(const buUpdateData& user) {
  FBUserDefault::getInstance()->setUser(user.fbid);
  Analytics::getInstance()->setUser(user.fbid);
  // A new user gets the gift, and any balance in the answer is left unused. For a known user the
  // balance is taken only if the answer named one, since `coins` would otherwise be a mere 0 and
  // wipe the wallet.
  if (user.is_new) {
    Wallet::getInstance()->FoundCoins(Wallet::kNewUserGift, "ServerUpdate");
  } else if (user.has_coins) {
    Wallet::getInstance()->SetCoinsCount(user.coins);
  }
}

}  // namespace

void BubblesClient::fbLogin(const std::string& permissions, Callback<fbEErrorCode> callback) {
  loginCallback = std::move(callback);
  SetRunningSceneEnabled(false);
  // Must come before the host is called, as the answer may arrive from another thread before that
  // call returns.
  loginChanged.await([this] { CheckLoginChanged(); });
  // An unreachable host will never answer. Posting the failure here sends it down the usual path,
  // so `CheckLoginChanged` still runs the call-back and switches input on again.
  if (!kLogin(permissions).wasReached()) postLoginAnswer(false);
}

void BubblesClient::fbLoginWrapper(const std::string& permissions, Callback<fbEErrorCode> callback) {
  const auto afterSync = [callback](const buUpdateData& user, fbEErrorCode code) {
    if (code == fbEErrorCode::Success) adoptUser(user);
    // The login itself has succeeded by now, so a failed sync only means that `adoptUser` is
    // skipped.
    reply(callback, fbEErrorCode::Success);
  };
  fbLogin(permissions, [this, callback, afterSync](fbEErrorCode code) {
    if (code != fbEErrorCode::Success) return reply(callback, fbEErrorCode::Failure);
    // Carries no results and no change of coins; the call is made for the user and the balance in
    // its answer.
    buUpdateServerData({}, 0, 0, afterSync, true);
  });
}

void BubblesClient::fbLogout(const Callback<fbEErrorCode>& callback) {
  reply(callback, codeFor(kLogout().asBool()));
  SetRunningSceneEnabled(true);
}

void BubblesClient::fbIsLoggedIn(const Callback<fbELoginStatus>& callback) const {
  // The connection is tested first, so the host is not asked at all when offline.
  const bool loggedIn = buHasInternetConnection() && kIsLoggedIn().asBool();
  reply(callback, loggedIn ? fbELoginStatus::LoggedIn : fbELoginStatus::NotLoggedIn);
}

std::string BubblesClient::fbAccessToken() const {
  return kGetAccessToken().asString();
}

void BubblesClient::fbInviteFriends() {
  kInviteFriends();
}

void BubblesClient::fbShare(const std::string& title, const std::string& description,
                            const std::string& pictureAddress, const buSGraphActionStory& story) {
  kShareStory(title, description, pictureAddress, story.actionType, story.objectType, story.appNamespace);
}

void BubblesClient::fbOpenShareDialog(const std::string& name, const std::string& caption,
                                      const std::string& description, const std::string& link,
                                      const std::string& picture, const Callback<fbEErrorCode>& callback) {
  // The host's boolean is the whole answer, so the call-back runs before this returns.
  reply(callback, codeFor(kShareDialog(name, caption, description, link, picture).asBool()));
}

void BubblesClient::fbSendRequestToFriends(const std::string& title, const std::string& message,
                                           const std::optional<std::string>& data, fbERequestType type,
                                           const std::string& objectId, fbERequestFilter filter,
                                           const std::vector<fbSFriendsList>& recipients,
                                           const std::vector<fbSFriendsList>& secondList,
                                           Callback<fbSSendRequest, fbEErrorCode> callback) {
  reqCallback = std::move(callback);
  SetRunningSceneEnabled(false);
  // Follows the same order as `fbLogin`: store the call-back, wait, then call the host.
  reqChanged.await([this] { CheckReqChanged(); });
  // Missing data goes out as an empty `HostValue`, so the host can tell it from data that is an
  // empty string.
  const HostResult sent = kSendRequest(title, message, data ? HostValue(*data) : HostValue(), nameOf(type),
                                       objectId, nameOf(filter), idList(recipients), idList(secondList));
  if (!sent.wasReached()) postRequestAnswer(std::nullopt);
}

std::vector<std::string> BubblesClient::GetNotifiedRequestIds() const {
  const std::string ids = kGetOpenedRequestIds().asString();
  // Makes sure that no opened request means an empty list and not one blank id.
  if (ids.empty()) return {};
  const std::vector<std::string_view> pieces = split(ids, ',');
  // The pieces are views into `ids`, so they must be copied into strings before it goes out of
  // scope.
  return {pieces.begin(), pieces.end()};
}

void BubblesClient::postLoginAnswer(bool succeeded) {
  loginChanged.post(succeeded);
}

void BubblesClient::postRequestAnswer(std::optional<fbSSendRequest> result) {
  // A missing result becomes an empty record with the flag false, which `CheckReqChanged` reports
  // as a failure.
  reqChanged.post({result.value_or(fbSSendRequest{}), result.has_value()});
}

void BubblesClient::SetRunningSceneEnabled(bool enabled) {
  if (enabled) {
    removeDimming();
  } else {
    dimRunningScene();
  }
  // Runs even when there is no scene to dim, so input is off during a wait in any case.
  InputDispatcher::getInstance()->setEnabled(enabled);
}

void BubblesClient::CheckLoginChanged() {
  const auto loginSuccess = loginChanged.take();
  if (!loginSuccess) return;
  // The member is emptied before the call-back runs. A call-back that logs in again stores a new
  // one there, and clearing it afterwards would lose that.
  reply(std::exchange(loginCallback, nullptr), codeFor(*loginSuccess));
  // The call-back may have asked again.
  if (!loginChanged.isAwaited()) SetRunningSceneEnabled(true);
}

void BubblesClient::CheckReqChanged() {
  const auto answer = reqChanged.take();
  if (!answer) return;
  reply(std::exchange(reqCallback, nullptr), answer->reqReq, codeFor(answer->reqSuccess));
  // If the call-back has sent another request, the scene stays dimmed until that one is answered.
  if (!reqChanged.isAwaited()) SetRunningSceneEnabled(true);
}
