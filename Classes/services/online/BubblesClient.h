#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/services/online/OnlineRecords.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// The one client of the game backend (bu), the social network (fb) and customer service (cs).
///
/// Game thread only, but for the two `post` operations. Unless said otherwise a call-back runs exactly once:
/// before the call returns when the answer is known (a cached read, nobody logged in), else in a later frame,
/// when the screen that asked may be gone. An empty call-back ignores the answer.
class BubblesClient {
 public:
  template <class... Results>
  using Callback = std::function<void(const Results&...)>;

  /// What every screen asks for when it logs the player in.
  static constexpr const char* kLoginPermissions = "user_friends, public_profile, email";

  static BubblesClient* getInstance();

  // The game backend.

  /// Sends results, the reset count and a change of coins. With `updateCoins`, a user who was also the last
  /// one here gets the backend's balance.
  void buUpdateServerData(const std::vector<buSLevelData>& levels, int resetCount, int coinDelta,
                          Callback<buUpdateData, fbEErrorCode> callback, bool updateCoins);
  void buGetServersData(Callback<buSMyLevelsData, fbEErrorCode> callback);
  /// The two lists are empty on failure, and without friends.
  void buGetFriendsLevels(Callback<std::vector<buSFriendsLevels>> callback);
  void buGetFriendsHighScores(int levelIndex, Callback<std::vector<buSFriendsScoreForLevel>> callback);
  /// 0 on failure.
  void buGetServerTime(Callback<std::uint64_t> callback);
  /// Null on failure. The picture lives until the call-back returns.
  void buGetImageFromUrl(const std::string& url, std::function<void(const engine::Image*)> callback);

  bool buHasInternetConnection() const;
  void rateUsClicked();
  bool getIsBindDone() const { return true; }
  void forceBind() {}

  /// The access token as the backend takes it: XXTEA under the deployment's key, in Base64.
  static std::string Encrypt(const std::string& token);
  /// A request body as the backend takes it: zlib, in Base64.
  static std::string ZipData(const std::string& json);

  // The social network, through the host.

  /// Dims the scene and switches input off until the host answers. A second login while one waits replaces
  /// the call-back.
  void fbLogin(const std::string& permissions, Callback<fbEErrorCode> callback);
  /// Logs in, then takes the user and the balance from the backend. Succeeds even when the backend fails.
  void fbLoginWrapper(const std::string& permissions, Callback<fbEErrorCode> callback);
  void fbLogout(const Callback<fbEErrorCode>& callback);
  /// Answers before it returns; offline counts as not logged in.
  void fbIsLoggedIn(const Callback<fbELoginStatus>& callback) const;
  std::string fbAccessToken() const;

  /// The host runs the whole dialog and tells nothing of its outcome.
  void fbInviteFriends();
  void fbShare(const std::string& title, const std::string& description, const std::string& pictureAddress,
               const buSGraphActionStory& story);
  void fbOpenShareDialog(const std::string& name, const std::string& caption, const std::string& description,
                         const std::string& link, const std::string& picture,
                         const Callback<fbEErrorCode>& callback);
  /// Waits for the host the way `fbLogin` does.
  void fbSendRequestToFriends(const std::string& title, const std::string& message,
                              const std::optional<std::string>& data, fbERequestType type,
                              const std::string& objectId, fbERequestFilter filter,
                              const std::vector<fbSFriendsList>& recipients,
                              const std::vector<fbSFriendsList>& secondList,
                              Callback<fbSSendRequest, fbEErrorCode> callback);
  std::vector<std::string> GetNotifiedRequestIds() const;

  /// The host's answers, from any thread. A request that failed has no result.
  static void postLoginAnswer(bool succeeded);
  static void postRequestAnswer(std::optional<fbSSendRequest> result);

  /// False dims the running scene and switches all input off; true ends that, whoever began it.
  void SetRunningSceneEnabled(bool enabled);

  // The social network, through its Graph API.

  void fbGetBasicUserInfo(const std::string& userId, Callback<fbSBasicUserInfo, fbEErrorCode> callback);
  void fbGetMyBasicUserInfo(Callback<fbSBasicUserInfo, fbEErrorCode> callback);
  /// The first page of them; empty on failure.
  void fbGetPlayingFriends(Callback<std::vector<fbSFriendsList>> callback);
  /// Fetches the friends who can be invited into the response cache.
  void fbGetFriends();
  void fbGetRequests(Callback<std::vector<fbSRequest>, fbEErrorCode> callback);
  /// Null on failure. For an empty id nothing happens, and the call-back never runs.
  void fbGetFriendProfileImage(const std::string& userId, fbEProfileImageType size,
                               std::function<void(engine::Sprite*)> callback);
  void fbGetMyProfileImage(fbEProfileImageType size, std::function<void(engine::Sprite*)> callback);
  void fbUploadFeed(const fbSFeedData& feed, Callback<fbEErrorCode> callback);
  void fbDeleteRequest(const std::string& requestId, Callback<fbEErrorCode> callback);
  void fbDeleteBatchRequest(const std::vector<std::string>& requestIds, Callback<fbEErrorCode> callback);

  // Customer service.

  /// Fetches this installation's pending tickets, hands each to `handler` (the game's is `applyTicket`) and
  /// confirms those for which it returns true. A ticket is never handed over again once it was applied.
  void csGetTickets(std::function<bool(const csTicket&)> handler);
  /// Empty until customer service has handed one out.
  std::string getCustomerIdentifier() const;

 private:
  BubblesClient();

  void CheckLoginChanged();
  void CheckReqChanged();

  Callback<fbEErrorCode> loginCallback;
  Callback<fbSSendRequest, fbEErrorCode> reqCallback;
};
