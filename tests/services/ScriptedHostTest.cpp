/*
 * Feeds the scripted host commands as lists of words and checks their effect on the services, and
 * that bad ones throw.
 */
#include "Classes/services/bridges/VideoAds.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

using ScriptedHostTest = test::ServicesTest;

TEST_F(ScriptedHostTest, ObeysItsCommandsAndRefusesOthers) {
  using Words = std::vector<std::string>;
  for (const Words& words : {Words{"online"}, {"video", "watched"}, {"logged-in", "abc"}})
    host->runCommand(words);
  EXPECT_TRUE(VideoAds::getInstance()->canShow());
  EXPECT_EQ(client->fbAccessToken(), "abc");
  host->runCommand({"unreachable"});
  EXPECT_EQ(client->fbAccessToken(), "");

  // In turn an empty command, an unknown one, one word too many, one missing, an unknown value and
  // a negative number.
  for (const Words& words :
       {Words{}, {"sideways"}, {"online", "now"}, {"token"}, {"video", "long"}, {"delay", "-1"}}) {
    EXPECT_THROW(host->runCommand(words), std::invalid_argument) << PrintToString(words);
  }
}

}  // namespace
