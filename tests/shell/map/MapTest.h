/*
 * Launches the game without saves or drawing and lets tests drive it with short scripts. When a
 * test ends, the fixture also checks that no asset was missing. The map can be asked for once a
 * test has brought it up.
 */
#pragma once

#include <gmock/gmock.h>

#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Script.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/Session.h"

/// The real game, launched, for tests of its map.
class MapTest : public testing::Test {
 protected:
  MapTest() { session.launch(); }
  // The session is a member and outlives this body, so a script can still run here.
  ~MapTest() override { play("expect missing_assets none"); }

  void play(const std::string& script) { dev::runScript(session, script); }
  void visitAndLeave(int level) {
    session.startLevel(level);
    leaveLevel();
  }
  // The back key only brings up a popup, and its quit button does the leaving.
  void leaveLevel() { play("key back\nwait 1\ntap quit_btn\nuntil screen map\nwait 0.2"); }

  static puzzle::LevelsMapLayer& map() { return *classic::WelcomeScreen::initial_map_layer; }
  // Levels count from 1 and their buttons from 0.
  static bool isOpen(int level) { return map().GetLevelButton(level - 1)->isEnabled(); }

  /// The nodes of that name, which for a sprite is its picture's.
  static std::vector<engine::Node*> findAll(std::string_view name, engine::Node& root = map()) {
    // A node comes before its children, and the list is empty if no name matches.
    std::vector<engine::Node*> found;
    if (root.getName() == name) found.push_back(&root);
    for (const auto& child : root.getChildren())
      std::ranges::copy(findAll(name, *child), std::back_inserter(found));
    return found;
  }

  dev::Session session{{.saves = false, .draws = false}};
};
