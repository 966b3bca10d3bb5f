/*
 * Sets up the fixture that the service tests share. Its constructor deploys the loopback backend
 * and has the host report each call, which is noted as text under the method's name; callsOf() and
 * bodiesOf() later hand back what the host and the backend got.
 */
#include "tests/services/ServicesTest.h"

#include "tests/support/Requests.h"
#include "tools/dev/backend/BackendDecoding.h"

using namespace engine;

namespace test {
namespace {

std::string describe(const HostValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "null";
}

}  // namespace

ServicesTest::ServicesTest() {
  backend.deploy();
  host->setCallListener([this](const HostMethod& method, ScriptedHost::Arguments arguments) {
    std::string text;
    for (const HostValue& argument : arguments) text += '|' + describe(argument);
    // Drops the leading '|', and does nothing when there are no arguments.
    calls_.emplace(method.name, text.erase(0, 1));
  });
}

void ServicesTest::beLoggedIn() {
  host->setOnline(true);
  host->setLoggedIn(Backend::kToken);
  progress->setLastLoggedUser(Backend::kUserId);
  progress->setUser(Backend::kUserId);
}

std::vector<std::string> ServicesTest::callsOf(const std::string& method) const {
  std::vector<std::string> calls;
  // Equal keys keep their order of insertion, so the calls come back in the order they were made.
  for (auto [call, end] = calls_.equal_range(method); call != end; ++call) calls.push_back(call->second);
  return calls;
}

std::vector<std::string> ServicesTest::bodiesOf(const std::string& call) {
  finishRequests();
  std::vector<std::string> bodies;
  for (const dev::Request& request : server.getRequests(call))
    bodies.push_back(dev::decodeBody(request.body));
  return bodies;
}

}  // namespace test
