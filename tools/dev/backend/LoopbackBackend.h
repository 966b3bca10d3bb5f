#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/services/online/OnlineRecords.h"
#include "engine/core/Value.h"
#include "tools/dev/backend/LoopbackServer.h"

namespace dev {

/// The bytes of a PNG file of one colour.
std::string makePng(int side);

struct BackendFriend {
  std::string id;
  std::string name;
  int level = 0;
  int score = 0;
};

/// What the services know of their one player.
struct BackendState {
  bool isNew = false;
  int coins = 0;
  int resetCount = 0;
  /// By level index.
  std::map<int, buSLevelData> levels = {};
  std::vector<BackendFriend> friends = {};
  std::vector<csTicket> tickets = {};
};

/// Plays the game backend, the Graph API and customer service. Through its server it can fail or answer late.
class LoopbackBackend {
 public:
  /// The one access token that it accepts, and whose it is.
  static constexpr const char* kToken = "EAAB-secret-token";
  static constexpr const char* kUserId = "1001";
  static constexpr const char* kUserName = "Robin Heath";
  static constexpr const char* kCustomerId = "customer-7";
  static constexpr const char* kAppId = "424242";
  static constexpr const char* kTokenKey = "0123456789abcdef";
  static constexpr int kPictureSide = 50;

  explicit LoopbackBackend(BackendState state = {});

  /// The text of a deployment file that points at this backend.
  std::string getConfig() const;
  /// Points the game in this process at it.
  void deploy() const;

  LoopbackServer& getServer() { return server_; }
  BackendState getState() const;
  void setState(BackendState state);

 private:
  Reply answer(const Request& request);
  Reply answerGraph(const std::string& target) const;
  engine::Value answerGame(const std::string& call, const engine::Value& body);
  engine::Value updateUser(const engine::Value& body);
  engine::Value listLevels() const;
  engine::Value listFriends() const;
  engine::Value listHighScores(int levelIndex) const;
  engine::Value listTickets(const std::string& customerId) const;
  engine::Value confirmTickets(const engine::Array& ids);

  const std::string picture_ = makePng(kPictureSide);
  mutable std::mutex mutex_;
  BackendState state_;
  /// Last, so that it stops before what it reads goes.
  LoopbackServer server_;
};

}  // namespace dev
