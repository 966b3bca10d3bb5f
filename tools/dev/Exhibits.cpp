/*
 * Builds the table of everything that can be shown, from a name to the steps that bring a session
 * there. Nothing is played while the table is built; the work happens when a caller picks an entry
 * and passes it a session. Layouts are found by walking the file root, levels by counting, and the
 * rest comes from the other exhibit sources. Entries are assigned by key, so where names coincide
 * the one added later stays.
 */
#include "tools/dev/Exhibits.h"

#include <filesystem>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/shell/app/MenuActions.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "tools/dev/BoardExhibits.h"
#include "tools/dev/ComicExhibits.h"
#include "tools/dev/LevelPopupExhibits.h"
#include "tools/dev/Session.h"
#include "tools/dev/ShellExhibits.h"

using namespace engine;

namespace dev {
namespace {

void showLayout(Session& session, const std::string& file) {
  session.goToMap();
  Node* map = Director::getInstance()->getRunningScene()->getFirstChild();
  BasePopUp* popup = BasePopUp::CreateNoAnimate(map, file, "", {}, {.addOnOpen = true});
  if (!popup) throw std::runtime_error("cannot read " + file);
  popup->Open();
  session.wait(0.5f);
}

void addLayouts(Exhibits& exhibits) {
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(FileUtils::getInstance()->getRoot())) {
    const std::filesystem::path name = file.path().filename();
    const bool isLayout =
        name.extension() == ".json" && name != "kit.json" && !name.string().starts_with('.');
    // Only the file name is kept, without its folder: a file popups/shop.json becomes the entry
    // shop, which opens shop.json.
    if (isLayout) exhibits[name.stem()] = [name](Session& session) { showLayout(session, name); };
  }
}

void showLevel(Session& session, int level) {
  // By way of the first button, which is always open; the map has none beyond its last level.
  auto* levels = puzzle::LevelsFactory::getInstance();
  session.goToMap();
  // The source ignores the number it is asked for, so starting level 1 builds the wanted one: for
  // level-7 it returns level 7. It must be in place before the level starts.
  levels->SetLevelSource([level](int) { return LevelCase::getInstance()->GetLevelByIndex(level, 0); });
  session.startLevel(1);
  session.wait(2);
}

void addLevels(Exhibits& exhibits) {
  for (int level = 1; level <= LevelCase::kLevelCount; ++level) {
    exhibits[format("level-%d", level)] = [level](Session& session) { showLevel(session, level); };
  }
}

/// A desktop has no advertisements, so the game's own icon stands in for one.
void showMoreGames(Session& session) {
  session.goToMap();
  SPromotionalAd ad;
  ad.ad = Sprite::create("app_icon.png");
  menu_actions::showMoreGames(ad);
  session.wait(0.5f);
}

}  // namespace

Exhibits listExhibits() {
  Exhibits exhibits;
  addLayouts(exhibits);
  addLevels(exhibits);
  exhibits["more-games"] = showMoreGames;
  addBoardExhibits(exhibits);
  addComicExhibits(exhibits);
  addShellExhibits(exhibits);
  addLevelPopupExhibits(exhibits);
  return exhibits;
}

}  // namespace dev
