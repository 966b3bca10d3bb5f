#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/storage/Settings.h"
#include "tests/support/Frames.h"
#include "tests/support/Requests.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/backend/LoopbackBackend.h"

namespace test {

/// Keeps what a call-back was given, each time.
template <class Result>
struct Answers {
  std::vector<Result> results;
  std::vector<fbEErrorCode> codes;

  auto keep() {
    return [this](const Result& result, const auto&... code) {
      results.push_back(result);
      (codes.push_back(code), ...);
    };
  }

  /// Waits for the network, and checks that there was exactly one answer.
  Result only() {
    finishRequests();
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
  }
};

/// The services on a scripted host, in an empty scene, with a loopback backend deployed.
class ServicesTest : public testing::Test {
 protected:
  using Backend = dev::LoopbackBackend;

  ServicesTest();

  /// As at a launch with a player who logged in earlier.
  void beLoggedIn();
  /// The calls on the host's methods of that name, each as its arguments joined by '|'.
  std::vector<std::string> callsOf(const std::string& method) const;
  /// The JSON texts that the game backend got for that call.
  std::vector<std::string> bodiesOf(const std::string& call);

  ScriptedHost* const host = ScriptedHost::install();
  BubblesClient* const client = BubblesClient::getInstance();
  Wallet* const wallet = Wallet::getInstance();
  FBUserDefault* const progress = FBUserDefault::getInstance();
  engine::Settings* const settings = engine::Settings::getInstance();
  engine::Scene* const scene = runNewScene();
  Backend backend;
  dev::LoopbackServer& server = backend.getServer();

 private:
  std::multimap<std::string, std::string> calls_;
};

}  // namespace test
