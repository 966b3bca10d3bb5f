/*
 * Covers a change of scene with a curtain that falls, hides the set-up of the new scene and rises
 * again. onEnter() lowers the pieces and schedules loaded(), which goes on to setUpIncomingScene()
 * either directly or after a full-screen ad. finished() then raises the same pieces and schedules
 * finish(), which ends the transition and calls the listener. The steps rely on each animation
 * being shorter than kPhaseSeconds.
 */
#include "Classes/shell/app/LoadingTransition.h"

#include <algorithm>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The values run from 10 to 13, so the sign hangs in front of the pelmet, the pelmet in front of
// the ropes and those in front of the curtain.
enum ZOrder { kCurtainZ = 10, kRopeZ, kPelmetZ, kSignZ };

/// For each of the curtain's two moves, with a moment of rest.
constexpr float kPhaseSeconds = 1.2f;
constexpr float kClothSeconds = 0.9f;
constexpr float kTrimSeconds = 0.8f;
constexpr float kEaseRate = 0.3f;
/// In window heights.
constexpr float kRaisedY = 2;
constexpr int kLastLevelWithoutAds = 2;

/// A sprite with the scale that `choose` picks: the one that gives it that share of the window's width, or of
/// its height.
template <class Choose>
Sprite* createFitted(const char* file, Vec2 windowShare, Choose choose) {
  Sprite* sprite = Sprite::create(file);
  // Stretching gives each axis its own scale, and one of them is then used for both. With 0.8 and
  // 1.2, the larger covers the whole area asked for and the smaller fits inside it.
  sprite->stretchTo({windowShare.x * visibleSize().width, windowShare.y * visibleSize().height});
  sprite->setScale(choose(sprite->getScaleX(), sprite->getScaleY()));
  return sprite;
}

Sprite* createWithWidth(const char* file, float windowShare) {
  Sprite* sprite = Sprite::create(file);
  sprite->scaleToWidth(windowShare * visibleSize().width);
  return sprite;
}

Sprite* hanging(Sprite* sprite) {
  // The anchor is the middle of the top edge, so a y of 1 window height puts that edge at the top
  // of the window.
  sprite->setAnchorPoint({0.5f, 1});
  return sprite;
}

}  // namespace

LoadingTransition* LoadingTransition::create(float duration, Scene* incoming, bool withAd) {
  return incoming ? makeAutoreleased<LoadingTransition>(duration, incoming, withAd) : nullptr;
}

LoadingTransition::LoadingTransition(float duration, Scene* incoming, bool withAd)
    : TransitionScene(duration, incoming), withAd(withAd) {}

void LoadingTransition::SetCallback(std::function<void()> onFinished) {
  // An empty function is ignored and leaves an earlier call-back in place.
  if (onFinished) callback = std::move(onFinished);
}

void LoadingTransition::onEnter() {
  TransitionScene::onEnter();
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  // The new scene stays hidden until setUpIncomingScene() has filled it behind the curtain.
  getIncomingScene()->setVisible(false);
  lowerCurtain();
  scheduleOnce("loaded", kPhaseSeconds, [this](float) { loaded(); });
}

void LoadingTransition::lowerCurtain() {
  shade = ColorLayer::create(kBlack.withAlpha(0));
  shade->runAction(act::fadeIn(0.7f));
  addChild(shade);

  lower(createFitted("curtain.png", {1, 1.16f}, std::ranges::max), kCurtainZ, 0.5f, 1.7f, 0.5f,
        kClothSeconds);
  lower(createWithWidth("loading.png", 0.5f), kSignZ, 0.5f, 1.5f, 0.6f, kClothSeconds);
  lower(hanging(createWithWidth("curtain_top_2.png", 1)), kPelmetZ, 0.5f, kRaisedY, 1, kTrimSeconds);
  for (const float x : {0.125f, 0.875f}) {
    Sprite* rope = createFitted("curtain_rope.png", {0.125f, 0.8f}, std::ranges::min);
    lower(hanging(rope), kRopeZ, x, kRaisedY, 1, kTrimSeconds);
  }
}

void LoadingTransition::lower(Node* sprite, int zOrder, float x, float fromY, float toY, float seconds) {
  sprite->setPosition(visibleSize().at(x, fromY));
  sprite->runAction(act::easeIn(kEaseRate, act::moveTo(seconds, visibleSize().at(x, toY))));
  addChild(sprite, zOrder);
  // The time is kept with the piece so that finished() can raise it as fast as it fell.
  pieces.push_back({sprite, seconds});
}

void LoadingTransition::loaded() {
  // Level 2 still goes straight on; from level 3 an ad may come first.
  if (!withAd || puzzle::LevelsFactory::getInstance()->GetCurrentLevel() <= kLastLevelWithoutAds) {
    return setUpIncomingScene();
  }
  // The curtain stays down until the ad helper calls back, and the transition may be gone by then,
  // hence the weak pointer.
  AdmobHelper::getInstance()->showFullScreenAdPopup([self = WeakPtr(this)] {
    if (self) self->setUpIncomingScene();
  });
}

void LoadingTransition::setUpIncomingScene() {
  getIncomingScene()->setScene();
  getIncomingScene()->setVisible(true);
  finished();
}

void LoadingTransition::finished() {
  // Delay and fade take 0.8 seconds together, so the shade is clear before finish() runs at 1.2.
  shade->runAction(act::sequence(act::delay(0.3f), act::fadeOut(0.5f)));
  for (const auto& [sprite, seconds] : pieces) {
    const Vec2 raised(sprite->getPositionX(), kRaisedY * visibleSize().height);
    sprite->runAction(act::easeOut(kEaseRate, act::moveTo(seconds, raised)));
  }
  scheduleOnce("finish", kPhaseSeconds, [this](float) { finish(); });
}

void LoadingTransition::finish() {
  TransitionScene::finish();
  // The call-back is moved out before it runs, so it is called at most once and does not depend on
  // the member while it runs.
  if (const auto onFinished = std::exchange(callback, nullptr)) onFinished();
}
