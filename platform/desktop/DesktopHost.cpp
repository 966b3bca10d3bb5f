#include "platform/desktop/DesktopHost.h"

#include <random>

#include "Classes/services/bridges/HostClasses.h"
#include "engine/core/Format.h"
#include "engine/host/Deployment.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kDeviceIdKey = "desktop_device_id";

/// From the system's entropy, so that it neither follows nor disturbs the game's seeded generator.
std::string makeDeviceId() {
  std::random_device entropy;
  return format("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

DesktopHost::DesktopHost() {
  Settings* settings = Settings::getInstance();
  const bool isFirstLaunch = settings->getString(kDeviceIdKey).empty();
  if (isFirstLaunch) settings->setString(kDeviceIdKey, makeDeviceId());

  answers_ = {
      {"getCurrentAppVersionCode", ZINDLE_VERSION_CODE},
      {"getDeviceId", settings->getString(kDeviceIdKey)},
      {"getIfNewUser", isFirstLaunch},
      {"HasInternetConnection", !Deployment::getInstance()->backendUrl.empty()},
  };
}

bool DesktopHost::has(const HostMethod& method) {
  return std::string_view(method.classPath) == NativeActivityClassName && answers_.contains(method.name);
}

HostResult DesktopHost::call(const HostMethod& method, std::span<const HostValue>) {
  return has(method) ? HostResult::of(answers_.at(method.name)) : HostResult::notFound();
}
