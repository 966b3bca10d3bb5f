/*
 * Builds and ends a comic for its subclasses. They fill the list of movements, add the cover and
 * the armature, and start playing; the armature's events come back through their handler. The
 * closing fade needs the cover to exist.
 */
#include "Classes/effects/comics/ComicPageLayer.h"

#include <algorithm>

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kDarkBlue{0, 0, 17};
constexpr int kArmatureZ = 1;
constexpr int kCoverZ = 10;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

ComicPageLayer::ComicPageLayer() {
  setColor(kDarkBlue);
  setOpacity(0);
}

void ComicPageLayer::useFullColorTextures() {
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
}

void ComicPageLayer::addCover() {
  cover = ColorLayer::create(kBlack.withAlpha(0));
  addChild(cover, kCoverZ);
}

void ComicPageLayer::addArmature(const std::string& name, Size page) {
  armature = Armature::create(name);
  armature->setMovementCallback(std::bind_front(&ComicPageLayer::comicsCallbackHandler, this));
  // The larger ratio leaves no gap: a 614 by 970 page in a 768 by 1024 window is scaled by 1.251,
  // not 1.056, and overhangs in height.
  armature->setScale(std::max(visibleSize().width / page.width, visibleSize().height / page.height));
  addChild(armature, kArmatureZ);
}

void ComicPageLayer::fadeToBlack(std::function<void()> then) {
  cover->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::call(std::move(then))));
  if (puzzle::SharedMembers::getInstance()->GetIfMusic()) Audio::getInstance()->stopMusic(/*release=*/true);
}
