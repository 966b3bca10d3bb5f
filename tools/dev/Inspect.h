#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {
class Node;
}

/// What can be seen of the running game from outside.
namespace dev {

struct Button {
  std::string name;
  /// A point of the window at which a finger would press it.
  engine::Vec2 point;
};

/// "splash", "welcome", "map", "level" or "other".
std::string currentScreen();
/// The layouts of the open popups.
std::vector<std::string> openPopups();
/// The topmost open popup, or else the screen.
std::string currentPlace();
/// The named widgets and menu items that a finger can reach now, front to back.
std::vector<Button> reachableButtons();
std::optional<engine::Vec2> findButton(const std::string& name);
/// Where a finger would press this widget or menu item, if anywhere.
std::optional<engine::Vec2> findTouchPoint(const engine::Node& button);
bool canShoot();

/// All of the above and more, as the `state` command prints it.
engine::Value describeState();

}  // namespace dev
