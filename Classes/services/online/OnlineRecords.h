#pragma once

#include <string>
#include <vector>

// The records of the game backend (bu), the social network (fb) and customer service (cs).

/// Only a read of user details tells the three kinds of rejected token from a plain failure.
enum class fbEErrorCode {
  Failure = 0,
  TokenExpired = 1,
  AppNotAuthorized = 2,
  TokenInvalid = 3,
  Success = 4
};

enum class fbELoginStatus { LoggedIn, NotLoggedIn };
enum class fbEProfileImageType { Square, Small, Normal, Large };
enum class fbERequestType { Turn, Send, AskFor, Other };
enum class fbERequestFilter { None, AppUsers, AppNonUsers };
enum class fbEGender { Male, Female, Other };

struct buSLevelData {
  int l = 0;  ///< Level index.
  int t = 0;  ///< Stars.
  int c = 0;  ///< Score.

  bool operator==(const buSLevelData&) const = default;
};

struct buSMyLevelsData {
  std::vector<buSLevelData> levels;
  int r = 0;  ///< Reset count.
  int coin = 0;
};

struct buSFriendsLevels {
  std::string fbid;
  int level = 0;
};

struct buSFriendsScoreForLevel {
  std::string fbid;
  std::string name;
  int score = 0;
};

struct buUpdateData {
  std::string fbid;
  int coins = 0;
  /// The backend created the user with this request.
  bool is_new = false;
  bool legal = false;
  /// False when the answer named no balance; `coins` must then not replace the player's.
  bool has_coins = false;
};

struct buSGraphActionStory {
  std::string appNamespace;
  std::string actionType;
  std::string objectType;
};

struct fbSBasicUserInfo {
  std::string id;
  std::string first_name;
  std::string last_name;
  std::string locale;
  std::string name;
  std::string username;
  fbEGender gender = fbEGender::Other;
};

/// One friend.
struct fbSFriendsList {
  std::string id;
  std::string name;
};

struct fbSRequest {
  std::string fromId;
  std::string toId;
  std::string fromFirstName;
  std::string toName;
  std::string data;
  std::string requestId;
  std::string objectId;
  fbERequestType type = fbERequestType::Other;
};

struct fbSSendRequest {
  std::vector<std::string> recipients;
  std::string requestId;
};

struct fbSFeedData {
  std::string link;
  std::string picture;
  std::string name;
  std::string caption;
  std::string description;
  std::string message;
};

struct csTicket {
  std::string _id;
  std::string key;
  std::string value;
};
