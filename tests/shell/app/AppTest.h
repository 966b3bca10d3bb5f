#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/storage/Settings.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/Session.h"

namespace test {

/// The whole app, not yet launched, with a record of its calls on the host.
class AppTest : public testing::Test {
 protected:
  AppTest() {
    host.setCallListener([this](const engine::HostMethod& method, ScriptedHost::Arguments) {
      hostCalls.emplace_back(method.name);
    });
  }

  static puzzle::SharedMembers& shared() { return *puzzle::SharedMembers::getInstance(); }
  long countCalls(const std::string& method) const { return std::ranges::count(hostCalls, method); }

  /// Until every popup has come to rest.
  void settle() { session.wait(1.3f); }
  void tapAndSettle(const std::string& button) {
    session.tap(button);
    settle();
  }

  void launchToWelcome() {
    session.launch();
    ASSERT_TRUE(session.waitUntil([] { return dev::findButton("welcome_btn.png").has_value(); }));
  }

  dev::Session session{{.saves = false, .draws = false}};
  ScriptedHost& host = session.getHost();
  engine::Settings& settings = *engine::Settings::getInstance();
  std::vector<std::string> hostCalls;
};

}  // namespace test
