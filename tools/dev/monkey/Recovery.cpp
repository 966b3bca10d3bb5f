#include "tools/dev/monkey/Recovery.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/shell/popups/PopUpManager.h"
#include "engine/core/Json.h"
#include "engine/net/HttpClient.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Session.h"

using namespace engine;

namespace dev {
namespace {

constexpr float kSecondsPerStep = 1;
/// Enough for the longest win bonus, and for a chain of slow answers.
constexpr int kMostSteps = 240;

constexpr const char* kWaysOn[] = {"ok_btn", "stay_btn", "skip_btn", "x_btn", "welcome_btn.png"};
constexpr const char* kQuitButton = "quit_btn";
constexpr const char* kMapMenuButton = "mapui_settings_btn.png";
constexpr const char* kLevelMenuButton = "map_btn1.png";

/// A popup may still be waiting to open, such as the news of a sync that failed while another closed.
bool isMapAtRest() {
  return currentScreen() == "map" && openPopups().empty() &&
         !PopUpManager::getInstance()->IsTherePopupWaiting() && findButton(kMapMenuButton) &&
         !HttpClient::getInstance()->isBusy();
}

bool tapIfThere(Session& session, const char* name) {
  const bool there = findButton(name).has_value();
  if (there) session.tap(name);
  return there;
}

}  // namespace

void recover(Session& session) {
  session.setInBackground(false);
  // A level that can only be quit is locked up too.
  bool cannonWorked = false;
  for (int step = 0; step < kMostSteps; ++step) {
    session.wait(kSecondsPerStep);
    if (isMapAtRest()) return;
    if (cannonWorked && tapIfThere(session, kQuitButton)) continue;
    if (std::ranges::any_of(kWaysOn, [&](const char* name) { return tapIfThere(session, name); })) continue;
    cannonWorked = canShoot();
    if (cannonWorked || findButton(kLevelMenuButton) || currentScreen() == "other")
      session.pressKey(Key::Back);
  }
  throw std::runtime_error("the game is locked up at " + printJson(describeState()));
}

}  // namespace dev
