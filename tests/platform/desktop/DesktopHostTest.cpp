/*
 * Checks what the desktop host tells the game about device, user and network. Each launch()
 * installs a fresh host, as a new start of the program would, so whatever carries over between two
 * launches cannot come from the host object itself.
 */
#include "platform/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "engine/host/Deployment.h"

using namespace engine;
using puzzle::GameCenter;

namespace {

void launch() {
  Host::setInstance(std::make_unique<DesktopHost>());
}

TEST(DesktopHost, IsANewUserOnceAndKeepsItsDeviceId) {
  launch();
  const std::string deviceId = GameCenter::getDeviceId();
  EXPECT_EQ(deviceId.size(), 32u);
  EXPECT_TRUE(GameCenter::getIfNewUser());
  EXPECT_GT(GameCenter::getCurrentAppVersionCode(), 0);

  launch();
  EXPECT_EQ(GameCenter::getDeviceId(), deviceId);
  EXPECT_FALSE(GameCenter::getIfNewUser());
}

TEST(DesktopHost, IsOnlineWithABackendButHasNoVideos) {
  launch();
  EXPECT_FALSE(BubblesClient::getInstance()->buHasInternetConnection());

  // Set before the launch, so that the new host starts with a backend.
  Deployment::getInstance()->backendUrl = "https://example.org";
  launch();
  EXPECT_TRUE(BubblesClient::getInstance()->buHasInternetConnection());
  EXPECT_FALSE(VideoAds::getInstance()->canShow());
  EXPECT_EQ(GameCenter::getPriceMultiplier(), 1);
}

}  // namespace
