/*
 * Plays one of two short comics, picked by number from a fixed table. Initialising finds the entry
 * and copies its movement names; setting the scene then loads its files, places the armature and
 * starts it. When the last movement completes, the layer fades to black and pops its scene, which
 * uncovers the one below.
 */
#include "Classes/effects/comics/ComicsWorldLayer.h"

#include <algorithm>
#include <optional>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {

struct ComicsWorldLayer::Comic {
  Kind kind;
  const char* armature;
  const char* exportFile;
  // May be empty, in which case only the export file is loaded.
  std::vector<std::string> sheets;
  std::vector<std::string> movements;
  Size page;
  float anchorX;
  std::optional<float> anchorY;  ///< None keeps the skeleton's origin.
  float heightInWindow;          ///< Of the anchor, as a fraction.
};

const ComicsWorldLayer::Comic* ComicsWorldLayer::findComic(int kind) {
  // Static, so the pointer that a layer keeps to its entry stays valid after the search.
  static const Comic kComics[] = {
      {.kind = kClownValle,
       .armature = "ClownValle",
       .exportFile = "ClownValle.ExportJson",
       .sheets = {},
       .movements = {"BearBlink", "BearWalck"},
       .page = {595, 960},
       .anchorX = 0.2043423f,
       .anchorY = 0.0868455f,
       .heightInWindow = 0},
      {.kind = kAirBaloon,
       .armature = "AirBaloon",
       .exportFile = "AirBaloon.ExportJson",
       .sheets = {"AirBaloon0.plist", "AirBaloon1.plist"},
       .movements = {"AirBaloon"},
       .page = {768, 1213},
       .anchorX = 0.14f,
       .anchorY = std::nullopt,
       .heightInWindow = 0.5f},
  };
  const Comic* found = std::ranges::find(kComics, kind, &Comic::kind);
  // The search gives the end of the table for an unknown number, which becomes null here and makes
  // init fail.
  return found == std::end(kComics) ? nullptr : found;
}

Scene* ComicsWorldLayer::createScene(int kind, LevelsMapLayer* levelMap, bool extraStep) {
  return Scene::createWith(create(kind, levelMap, extraStep));
}

ComicsWorldLayer* ComicsWorldLayer::create(int kind, LevelsMapLayer* levelMap, bool extraStep) {
  return makeInitialised<ComicsWorldLayer>(kind, levelMap, extraStep);
}

ComicsWorldLayer::~ComicsWorldLayer() {
  logDebug("destructing ComicsWorldLayer");
}

bool ComicsWorldLayer::init(int kind, LevelsMapLayer* map, bool withExtraStep) {
  comic = findComic(kind);
  levelMap = map;
  extraStep = withExtraStep;
  if (!comic) return false;
  names = comic->movements;
  return init();
}

void ComicsWorldLayer::PreloadCache() {
  useFullColorTextures();
  // Reads the entry found by init, so it must not run before init has succeeded.
  ArmatureDataManager::getInstance()->addArmatureFileInfo(comic->exportFile);
  for (const std::string& sheet : comic->sheets)
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void ComicsWorldLayer::setScene() {
  // The armature is created by name below, so its data and sheets have to be loaded first.
  PreloadCache();
  addCover();
  addArmature(comic->armature, comic->page);
  armature->setBlendMode(BlendMode::Alpha);
  // The balloon has no anchorY and keeps the y that the armature came with; the clown's is
  // replaced by 0.0868455.
  armature->setAnchorPoint({comic->anchorX, comic->anchorY.value_or(armature->getAnchorPoint().y)});
  armature->setPosition(visibleSize().at(0, comic->heightInWindow));
  armature->playWithNames(names);
}

void ComicsWorldLayer::comicsCallbackHandler(Armature*, MovementEvent event, const std::string& movement) {
  // Earlier movements are passed over: for the clown, the end of "BearBlink" does nothing and that
  // of "BearWalck" closes the comic.
  if (event == MovementEvent::Complete && movement == names.back()) comicsEnded();
}

void ComicsWorldLayer::comicsEnded() {
  // Captures nothing, so the pop does not depend on this layer's state.
  fadeToBlack([] { Director::getInstance()->popScene(); });
}

}  // namespace puzzle
