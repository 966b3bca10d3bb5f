/*
 * Builds the short-lived pictures of the level screen as nodes that already carry their whole
 * animation, so the caller has nothing to drive. Sizes come from the window or from a ball's
 * width. A callback is a step in the same action sequence as the movement, so its timing is that
 * of the animation. The two end-of-level banners call it just before they remove themselves, the
 * earned star just after.
 */
#include "Classes/gameplay/screen/hud/LevelBanners.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle::banners {
namespace {

/// Of the window's width.
constexpr float kBannerWidth = 0.75f;

Sprite* createBanner(const char* image) {
  auto* banner = Sprite::create(image);
  banner->scaleToWidth(kBannerWidth * visibleSize().width);
  banner->setPosition(visibleSize().center());
  return banner;
}

// Swings through 30, -30, 30 and -30 degrees in 0.8 seconds and ends at 0. The turns must add up
// to nothing, or the star would fly on tilted.
ActionPtr shake() {
  return act::sequence(act::rotateBy(0.1f, 30), act::rotateBy(0.2f, -60), act::rotateBy(0.2f, 60),
                       act::rotateBy(0.2f, -60), act::rotateBy(0.1f, 30));
}

}  // namespace

// The text and its wrapper run separate actions. The wrapper pops to 1.2 and then 1.2 * 1.05 =
// 1.26 times its size within a second. The text then swells and fades, gone at 1.3 seconds, and
// the wrapper takes both away at 6.
Node* createMessage(const char* image) {
  auto* text = Sprite::create(image);
  text->scaleToWidth(0.8f * 11 * ballWidth());
  text->setPositionY(text->getBoundingBox().size.height / 2);
  text->runAction(act::sequence(act::delay(1), act::spawn(act::scaleBy(0.3f, 1.5f), act::fadeOut(0.3f))));

  auto* message = Node::create();
  message->setPosition(visibleSize().center());
  message->addChild(text);
  message->runAction(
      act::sequence(act::scaleBy(0.2f, 1.2f), act::scaleBy(0.8f, 1.05f), act::delay(5), act::removeSelf()));
  return message;
}

Node* createEarnedStar(Vec2 target, std::function<void()> onArrival) {
  auto* star = Sprite::create("star_full.png");
  star->scaleToWidth(ballWidth());
  // The scale for a width of one ball. The swell to 3.5 balls and the landing at 0.8 are reckoned
  // from it, so it is read before the scale drops to 0.
  const float ballScale = star->getScale();
  star->setScale(0);
  star->setPosition(visibleSize().at(0.5f, 1 / 1.75f));
  star->runAction(act::sequence(act::scaleTo(0.3f, 3.5f * ballScale), shake(),
                                act::spawn(act::moveTo(0.3f, target), act::scaleTo(0.3f, 0.8f * ballScale)),
                                act::removeSelf(), act::call(std::move(onArrival))));
  return star;
}

Node* createLevelCleared(std::function<void()> done) {
  Sprite* banner = createBanner("popped_popup.png");
  banner->setOpacity(0);
  banner->runAction(
      act::sequence(act::fadeIn(0.35f), act::delay(1.5f), act::call(std::move(done)), act::removeSelf()));
  return banner;
}

Node* createLevelFailed(bool rises, std::function<void()> done) {
  Sprite* banner = createBanner("out_of_popup.png");
  banner->setPositionY(-banner->getBoundingBox().size.height);
  // The spawn lasts as long as its 2 second delay, so `done` comes after 2.5 seconds whether the
  // banner rises or not.
  banner->runAction(act::sequence(
      act::delay(0.5f), act::call([] { playSound(SharedFiles::getInstance()->GetLoseSound()); }),
      act::spawn(act::delay(2), rises ? act::moveTo(0.5f, visibleSize().center()) : nullptr),
      act::call(std::move(done)), act::removeSelf()));
  return banner;
}

Node* createMoreLevels() {
  Sprite* banner = createBanner("more_levels_popup.png");
  const float scale = banner->getScale();
  banner->setScale(0);
  banner->setOpacity(0);
  // Near the end the banner jumps to `scale / kBannerWidth`, the full width of the window, before
  // it shrinks away.
  banner->runAction(act::sequence(act::delay(0.6f), act::spawn(act::fadeIn(0.4f), act::scaleTo(0.4f, scale)),
                                  act::delay(1.5f), act::scaleTo(0.05f, scale / kBannerWidth),
                                  act::spawn(act::fadeOut(0.4f), act::scaleTo(0.4f, 0)), act::removeSelf()));
  return banner;
}

}  // namespace puzzle::banners
