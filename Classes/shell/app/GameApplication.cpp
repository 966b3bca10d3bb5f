/*
 * Prepares the game at launch and pauses and resumes it as the app leaves and returns to the
 * screen. start() restores the last user and the per-launch flags before it shows the splash
 * scene. enterBackground() stops animation and sound, and enterForeground() starts them again,
 * settles a pending tap on the rating button and may report the return to CrossPromotion. The
 * flags that link these events live in SharedMembers and Settings.
 */
#include "Classes/shell/app/GameApplication.h"

#include <cstdlib>
#include <limits>

#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotion.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/app/SplashScene.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

using namespace engine;
using puzzle::SharedMembers;

namespace {

/// Nobody writes a rating faster than this.
constexpr int kShortestRatingSeconds = 10;

void restoreLastUser() {
  FBUserDefault* progress = FBUserDefault::getInstance();
  const std::string user = progress->getLastLoggedUser();
  // Called even when nobody has logged in yet, since setUser() also creates the starting balance
  // of coins.
  progress->setUser(user);
  if (!user.empty()) Analytics::getInstance()->setUser(user);
}

void resetLaunchFlags() {
  SharedMembers* shared = SharedMembers::getInstance();
  shared->lastStarsShown = -1;
  shared->justLaunched = true;
  shared->rateTapTime = 0;
  shared->newUser = puzzle::GameCenter::getIfNewUser();
}

void countSession() {
  Settings* settings = Settings::getInstance();
  const int earlier = settings->getInt("CurrentSession");
  // The count stops at the largest int, where adding one would overflow.
  if (earlier < std::numeric_limits<int>::max()) settings->setInt("CurrentSession", earlier + 1);
}

/// A player who comes straight back from the store has not rated, and may be asked again.
void settleRateTap() {
  Settings* settings = Settings::getInstance();
  if (!settings->getBool("OnRateClicked")) return;
  // Leaving at second 1000 and returning at 1008 clears "rated"; returning at 1011 leaves it. If
  // the process was restarted in between, the tap time is 0, the difference is huge and the rating
  // stands.
  const int tapTime = std::exchange(SharedMembers::getInstance()->rateTapTime, 0);
  if (Clock::nowSeconds() - tapTime <= kShortestRatingSeconds) settings->setBool("rated", false);
  // Cleared in either case, so that one tap is judged only once.
  settings->setBool("OnRateClicked", false);
}

void resumeAudio() {
  const SharedMembers* shared = SharedMembers::getInstance();
  // Going to the background pauses everything, so the player's own settings decide here what may
  // sound again.
  if (shared->GetIfMusic()) Audio::getInstance()->resumeMusic();
  if (shared->GetIfSound()) Audio::getInstance()->resumeAllEffects();
}

bool isAnotherScreenThanTheMapShowing() {
  const Node* screen = Director::getInstance()->getRunningLayer<Node>();
  // With no running layer the answer is false, so that case is treated like the map.
  return screen && !dynamic_cast<const puzzle::LevelsMapLayer*>(screen);
}

void reportResume() {
  // This test has to come first: a return to another screen must not use up `justLaunched`, which
  // is meant to silence the first return that gets past it.
  if (isAnotherScreenThanTheMapShowing()) return;
  if (std::exchange(SharedMembers::getInstance()->justLaunched, false)) return;
  SPromotionalAd unused;
  CrossPromotion::getInstance()->gameResumed(false, unused);
}

}  // namespace

void native_app_init(void*) {
  logDebug("Creating the application");
  // Being a function's static, it is made on the first call only.
  [[maybe_unused]] static auto* application = new GameApplication;
}

GameApplication::GameApplication() {
  srand48(Clock::nowSeconds());
}

bool GameApplication::start() {
  restoreLastUser();
  resetLaunchFlags();
  FileUtils::getInstance()->setResolutionFolders({"resources-high"});
  countSession();
  Director::getInstance()->replaceScene(SplashScene::createScene());
  TextureCache::getInstance()->setScheduleReleaseUnused(true);
  return true;
}

void GameApplication::enterBackground() {
  SharedMembers::getInstance()->SaveCurrentTimestamp();
  TextureCache::getInstance()->removeUnusedTextures();
  Director::getInstance()->stopAnimation();
  Audio::getInstance()->pauseMusic();
  Audio::getInstance()->pauseAllEffects();
}

void GameApplication::enterForeground() {
  SharedMembers::getInstance()->AddToTotalPlayedTime();
  settleRateTap();
  Director::getInstance()->startAnimation();
  resumeAudio();
  reportResume();
}
