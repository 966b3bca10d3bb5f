/*
 * Reads the running game from outside and reports what a player could see and press. A walk over
 * the visible nodes of the running scene finds the open popups and the reachable buttons, and a
 * button counts as reachable only if the input dispatcher would hand a touch to it. Screens are
 * told by the type of the running layer. describeState gathers all this with counters of the game
 * and the engine into one dictionary, which scripts print and test.
 */
#include "tools/dev/Inspect.h"

#include <algorithm>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/shell/app/SplashScene.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/FileUtils.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace dev {
namespace {

template <class T>
T* runningLayer() {
  return Director::getInstance()->getRunningLayer<T>();
}

/// Visits the visible nodes of a subtree, parents first.
template <class Visitor>
void forEachShownNode(Node* node, const Visitor& visit) {
  if (!node || !node->isVisible()) return;
  visit(*node);
  for (const RefPtr<Node>& child : node->getChildren()) forEachShownNode(child, visit);
}

bool isTouchable(const Node& node) {
  if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->isTouchable();
  const auto* item = dynamic_cast<const MenuItem*>(&node);
  return item && item->isTouchable();
}

/// The widget or menu item that a touch at the point would go to.
const Node* buttonAt(Vec2 point) {
  // Targets are taken in the dispatcher's order and the first fitting one wins. A menu answers for
  // its items, so one with no touchable item at the point is passed over and the search goes on
  // with the next target.
  for (const RefPtr<Node>& node : InputDispatcher::getInstance()->getTouchTargets(point)) {
    if (const auto* menu = dynamic_cast<const Menu*>(node.get())) {
      if (const MenuItem* item = menu->getItemAt(point); item && item->isTouchable()) return item;
    } else if (isTouchable(*node) && node->containsWorldPoint(point)) {
      return node;
    }
  }
  return nullptr;
}

template <class Names>
Array toArray(const Names& names) {
  return {names.begin(), names.end()};
}

std::vector<std::string> buttonNames() {
  std::vector<std::string> names;
  for (const Button& button : reachableButtons()) {
    // A name shared by several buttons is listed once, at the place of its frontmost one, which is
    // also the one findButton returns.
    if (std::ranges::count(names, button.name) == 0) names.push_back(button.name);
  }
  return names;
}

void describeLevel(Dictionary& state) {
  const auto* screen = runningLayer<puzzle::ArcadeLevelLayer>();
  // Away from an arcade level the counters below read 0 rather than being left out, so a condition
  // may name them on any screen.
  const puzzle::ArcadeBubblesMode* rules = screen ? screen->GetArcadeMode() : nullptr;
  state["level"] = puzzle::LevelsFactory::getInstance()->GetCurrentLevel();
  state["moves"] = rules ? rules->GetCurrentMoves() : 0;
  state["score"] = rules ? rules->GetScore() : 0;
  state["dolls"] = rules ? screen->GetDollsFreed() : 0;
  state["can_shoot"] = canShoot();
}

}  // namespace

std::string currentScreen() {
  if (runningLayer<SplashScene>()) return "splash";
  if (runningLayer<classic::WelcomeScreen>()) return "welcome";
  if (runningLayer<puzzle::LevelsMapLayer>()) return "map";
  if (runningLayer<puzzle::LevelLayer>()) return "level";
  return "other";
}

std::vector<std::string> openPopups() {
  std::vector<std::string> layouts;
  forEachShownNode(Director::getInstance()->getRunningScene(), [&](const Node& node) {
    const auto* popup = dynamic_cast<const BasePopUp*>(&node);
    if (popup && popup->IsOpen()) layouts.push_back(popup->getName());
  });
  return layouts;
}

std::string currentPlace() {
  const std::vector<std::string> popups = openPopups();
  // The walk collects popups from back to front, so the last one is the topmost.
  return popups.empty() ? currentScreen() : popups.back();
}

std::optional<Vec2> findTouchPoint(const Node& button) {
  if (!InputDispatcher::getInstance()->isAcceptingInput() || !isTouchable(button)) return std::nullopt;
  // Clipped to the window so that the probes fall on the visible part: in a window 100 wide, a
  // button from 80 to 140 is probed in the middle at 90, not at 110 outside it.
  const Rect seen = button.getWorldBoundingBox().intersection({{}, visibleSize()});
  if (seen.size.width <= 0 || seen.size.height <= 0) return std::nullopt;
  // The middle first; a button may be partly covered.
  for (const Vec2 at : {Vec2(0.5, 0.5), Vec2(0.2, 0.5), Vec2(0.8, 0.5), Vec2(0.5, 0.2), Vec2(0.5, 0.8)}) {
    const Vec2 point = seen.origin + seen.size.at(at.x, at.y);
    // Hitting the button's box is not enough, as whatever lies over it would take the touch. If
    // all five points are taken, the button counts as out of reach.
    if (buttonAt(point) == &button) return point;
  }
  return std::nullopt;
}

std::vector<Button> reachableButtons() {
  std::vector<Button> buttons;
  forEachShownNode(Director::getInstance()->getRunningScene(), [&](const Node& node) {
    if (node.getName().empty()) return;
    if (const auto point = findTouchPoint(node)) buttons.push_back({node.getName(), *point});
  });
  // Turns the walk's back-to-front order round, so that findButton meets the frontmost of several
  // buttons with one name first.
  std::ranges::reverse(buttons);
  return buttons;
}

std::optional<Vec2> findButton(const std::string& name) {
  for (const Button& button : reachableButtons()) {
    if (button.name == name) return button.point;
  }
  return std::nullopt;
}

bool canShoot() {
  auto* screen = runningLayer<puzzle::ArcadeLevelLayer>();
  if (!screen || !InputDispatcher::getInstance()->isAcceptingInput()) return false;
  return screen->isTouchEnabled() && screen->AcceptsTouches() &&
         screen->GetArcadeMode()->CanFire(screen->GetMyBall());
}

Value describeState() {
  const FrameStats& frame = Renderer::getInstance()->getStats();
  Dictionary state{
      {"screen", currentScreen()},
      {"popups", toArray(openPopups())},
      {"buttons", toArray(buttonNames())},
      {"coins", Wallet::getInstance()->GetCoinsCount()},
      {"draw_calls", frame.drawCalls},
      {"quads", frame.quads},
      {"live_objects", static_cast<int>(Ref::getLiveCount())},
      {"missing_assets", toArray(FileUtils::getInstance()->getMissingAssets())},
  };
  describeLevel(state);
  return state;
}

}  // namespace dev
