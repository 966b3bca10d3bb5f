/*
 * Drives the game one frame at a time. Input, waiting and navigation come down to stepAfter, which
 * runs an event and then one step of the director inside the frame runner. Navigation alternates
 * taps with waits for a condition on the screen, and throws when that does not come in time. The
 * constructor puts the host, settings, view, clock and random seeds in place, and launch must
 * follow before anything can be played.
 */
#include "tools/dev/Session.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/shell/app/GameApplication.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/host/Deployment.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GlView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/TemporaryDirectory.h"
#include "tools/dev/backend/ScriptedBackend.h"
#include "tools/dev/monkey/Invariants.h"

using namespace engine;

namespace dev {
namespace {

constexpr const char* kPlayButton = "welcome_btn.png";
constexpr const char* kGoButton = "go_btn";
/// Long enough for any popup to have come to rest.
constexpr float kPopupSeconds = 0.9f;

Director& director() {
  return *Director::getInstance();
}

InputDispatcher& input() {
  return *InputDispatcher::getInstance();
}

}  // namespace

Session::Session(const SessionOptions& options) : seed_(options.seed), host_(ScriptedHost::install()) {
  if (!options.configFile.empty()) Deployment::getInstance()->load(options.configFile);
  if (options.saves) {
    // The temporary directory is made only when saving is on and no directory was named. Its
    // pointer, null otherwise, then picks the path to open.
    if (options.dataDirectory.empty()) temporaryData_ = std::make_unique<TemporaryDirectory>();
    Settings::getInstance()->open(temporaryData_ ? temporaryData_->getPath() : options.dataDirectory);
  }
  if (options.draws) view_ = std::make_unique<GlView>("zindle-dev", options.size, GlView::Mode::Offscreen);
  director().setVisibleSize(options.size);
  Clock::useSteppedTime(Clock::nowSeconds());
  TextureCache::getInstance()->setWaitsForLoader(true);
  Random::forEffects() = Random(seed_);
  srand48(seed_);
}

// The settings are a singleton that outlives the session. This body runs before the members are
// destroyed, so the settings are closed before temporaryData_ removes their directory.
Session::~Session() {
  Settings::getInstance()->close();
}

ScriptedBackend& Session::getBackend() {
  if (!backend_) backend_ = std::make_unique<ScriptedBackend>();
  return *backend_;
}

void Session::watchInvariants() {
  if (!invariants_) invariants_ = std::make_unique<Invariants>();
}

void Session::checkInvariants() {
  if (invariants_) invariants_->check();
}

void Session::launch() {
  if (Application::getInstance()) return;
  native_app_init(nullptr);
  // Seeds again, so that the game starts from the same point of the sequence whatever
  // native_app_init did with the generator.
  srand48(seed_);
  if (!Application::getInstance()->start()) throw std::runtime_error("the game did not start");
  step();
}

void Session::goToPlayButton() {
  launch();
  require([] { return findButton(kPlayButton).has_value(); }, "the play button");
}

void Session::goToMap() {
  if (currentScreen() == "map") return;
  goToPlayButton();
  tap(kPlayButton);
  require([] { return currentScreen() == "map"; }, "the map");
}

void Session::startLevel(int level) {
  openLevelPopup(level);
  tapGo();
  waitForFirstShot();
}

void Session::openLevelPopup(int level) {
  tapLevel(level);
  wait(kPopupSeconds);
}

void Session::tapGo() {
  tap(kGoButton);
}

// The level's popup on the map may still be open after the tap on its button, so the first wait
// also asks for the level screen. Waiting for the goal to appear keeps the second wait from
// passing before it has been shown.
void Session::waitForFirstShot() {
  require([] { return !openPopups().empty() && currentScreen() == "level"; }, "the level's goal");
  require([] { return openPopups().empty() && canShoot(); }, "a cannon that can shoot");
}

puzzle::ArcadeLevelLayer* Session::enterLevel(int level) {
  const auto makeLevel = [level] { return LevelCase::getInstance()->GetLevelByIndex(level, -1); };
  // Builds one definition and drops it, so that an unknown number throws before the current screen
  // is left.
  if (!makeLevel()) throw std::runtime_error(format("the catalogue has no level %d", level));
  return enterLevel(makeLevel, level);
}

puzzle::ArcadeLevelLayer* Session::enterLevel(std::function<std::unique_ptr<LevelInitializer>()> makeLevel,
                                              int number) {
  // From one level the next is entered directly; from any other screen the way leads over the map,
  // which launches the game if need be.
  if (currentScreen() != "level") goToMap();
  puzzle::LevelsFactory::getInstance()->SetCurrentLevel(number);
  // The source ignores the index it is asked for, so `number` sets only which level counts as
  // current, and makeLevel alone decides what is played.
  puzzle::LevelsFactory::getInstance()->SetLevelSource([makeLevel](int) { return makeLevel(); });
  Scene* scene = puzzle::LionTutorialLevelLayer::createScene({}, nullptr);
  scene->setScene();
  director().replaceScene(scene);
  step();
  return director().getRunningLayer<puzzle::ArcadeLevelLayer>();
}

void Session::require(const std::function<bool()>& condition, const char* what) {
  if (!waitUntil(condition)) throw std::runtime_error(format("waited in vain for %s", what));
}

void Session::step() {
  stepAfter([] {});
}

// The event comes first, so the director's step in the same frame already sees it. The lambda
// refers to this call's arguments, so a runner must run it before returning and not keep it.
void Session::stepAfter(const std::function<void()>& event) {
  frameRunner_([&] {
    event();
    director().step(frameSeconds_);
  });
  // The frames stand still in the background, but the world does not.
  if (inBackground_) Clock::shiftWallClock(frameSeconds_);
}

// Rounds to whole frames: with frames of 0.05 seconds, 0.9 seconds make 18 steps and 0.02 seconds
// make none.
void Session::wait(float seconds) {
  for (long frames = std::lround(seconds / frameSeconds_); frames > 0; --frames) step();
}

// The condition is tested before each step and once after the last. With a limit of two frames
// that is test, step, test, step, test, then false; a condition that already holds costs no frame.
bool Session::waitUntil(const std::function<bool()>& done, float limit) {
  for (long frames = std::lround(limit / frameSeconds_); !done(); --frames) {
    if (frames <= 0) return false;
    step();
  }
  return true;
}

// Steps the director directly, past the frame runner, and goes on for as long as the client is
// busy; there is no limit as in waitUntil.
void Session::waitForNetwork() {
  if (!director().isAnimating() || director().hasQuit()) throw std::runtime_error("the game is not running");
  // Frames of no length, so that the game's time does not depend on the server's speed.
  for (director().step(0); HttpClient::getInstance()->isBusy(); director().step(0)) {
    if (backend_) backend_->hurry();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Session::touchDown(Vec2 point) {
  stepAfter([point] { input().touchDown(point); });
}

void Session::touchMove(Vec2 point) {
  stepAfter([point] { input().touchMove(point); });
}

void Session::touchUp(Vec2 point) {
  stepAfter([point] { input().touchUp(point); });
}

void Session::pressKey(Key key) {
  stepAfter([key] { input().keyReleased(key); });
}

void Session::tap(Vec2 point) {
  touchDown(point);
  touchUp(point);
}

// The button is looked up again after the frame that touchDown takes. If it can no longer be
// found, the finger lifts where it went down.
void Session::tap(const std::string& name) {
  const auto point = findButton(name);
  if (!point) throw std::runtime_error(format("no button \"%s\" can be touched now", name.c_str()));
  touchDown(*point);
  // The finger stays on a button that is still sliding in.
  touchUp(findButton(name).value_or(*point));
}

void Session::tapLevel(int level) {
  auto* map = director().getRunningLayer<puzzle::LevelsMapLayer>();
  if (!map) throw std::runtime_error("the map is not showing");
  // Levels count from 1 and the map's buttons from 0, so level 12 is button 11. The touch point is
  // sought only after scrolling, which moves the button.
  const Node* button = map->GetLevelButton(level - 1);
  if (!button) throw std::runtime_error(format("the map has no level %d", level));
  map->ScrollToHeight(button->getPositionY());
  const auto point = findTouchPoint(*button);
  if (!point) throw std::runtime_error(format("the button of level %d cannot be touched now", level));
  tap(*point);
}

void Session::setInBackground(bool inBackground) {
  // The exchange stores the new state and yields the old one, so asking twice for the same state
  // does not notify the application twice.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) {
    Application::getInstance()->enterBackground();
  } else {
    Application::getInstance()->enterForeground();
  }
  director().step(0);
}

void Session::draw() {
  if (view_) director().draw(*Renderer::getInstance());
}

Image Session::capture() {
  // draw() silently does nothing without a view, so the check must be made here before a frame is
  // read back.
  if (!view_) throw std::runtime_error("this session does not draw");
  draw();
  return Renderer::getInstance()->readFrame();
}

void Session::saveScreenshot(const std::string& file) {
  if (!capture().savePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace dev
