/*
 * Loads the sheets of an animated figure in the background, builds the armature once, and from
 * then on only shows, hides and plays it. asyncLoad sends one request per picture, ImageLoaded
 * counts the answers, and the last answer builds the armature and hands over to forceLoad. The
 * view's release merely hides the figure, so showing it again needs no new request.
 */
#include "Classes/shell/map/LazyNodeArmature.h"

#include "engine/armature/Armature.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

LazyNodeArmature* LazyNodeArmature::create(Recipe recipe) {
  if (recipe.plists.size() != recipe.images.size()) return nullptr;
  return makeAutoreleased<LazyNodeArmature>(std::move(recipe));
}

LazyNodeArmature::LazyNodeArmature(Recipe recipe) : recipe(std::move(recipe)), batch(Node::create()) {
  addChild(batch);
}

// A hidden armature still counts as loaded, since releaseViewLoad leaves it attached to the batch.
bool LazyNodeArmature::isLoaded() const {
  return armature && armature->getParent();
}

void LazyNodeArmature::asyncLoad() {
  if (caching || isLoaded()) return;
  caching = true;
  // Each answer names its sheet: a picture that is cached already overtakes those that are not.
  for (std::size_t i = 0; i < recipe.images.size(); ++i) {
    const auto onLoaded = [self = WeakPtr(this), plist = recipe.plists[i]](Texture* texture) {
      if (self) self->ImageLoaded(plist, texture);
    };
    TextureCache::getInstance()->addImageAsync(recipe.images[i], onLoaded, recipe.pixelFormat);
  }
}

void LazyNodeArmature::ImageLoaded(const std::string& plist, Texture* texture) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
  if (++loadedCount < recipe.images.size()) return;
  if (recipe.onLoaded) recipe.onLoaded();
  if (!armature) armature = recipe.makeArmature(this);
  forceLoad();
  caching = false;
}

void LazyNodeArmature::forceLoad() {
  // viewReleased starts out true, so the first call starts the movements even if the recipe has
  // already attached the armature.
  if (!armature || (isLoaded() && !viewReleased)) return;
  viewReleased = false;
  armature->setVisible(true);
  if (!armature->getParent()) batch->addChild(armature);
  armature->playWithNames({recipe.idleMovement, recipe.touchMovement});
}

void LazyNodeArmature::releaseViewLoad() {
  if (!isLoaded()) return;
  viewReleased = true;
  armature->setVisible(false);
}

void LazyNodeArmature::TouchedEvent(Vec2 point) {
  if (!isLoaded() || armature->isPlaying()) return;
  // A touch size of 100 by 60 at scale -0.5 gives a reach of 50 by 30; the absolute value keeps
  // the size positive for a mirrored batch.
  const Size reach = recipe.touchSize * std::abs(batch->getScale());
  if (Rect(batch->getPosition() - reach.center(), reach).contains(point))
    armature->play(recipe.touchMovement);
}
