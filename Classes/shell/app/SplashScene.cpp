/*
 * Shows a centred logo on black, then gives way to the welcome scene. The countdown starts in
 * onEnter, not in init, so it runs from the moment the layer goes on stage. The true passed on at
 * the end is what makes the welcome screen do its loading.
 */
#include "Classes/shell/app/SplashScene.h"

#include "Classes/shell/app/WelcomeScreen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

using namespace engine;

namespace {

constexpr float kShowSeconds = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

Scene* SplashScene::createScene() {
  return Scene::createWith(create());
}

SplashScene* SplashScene::create() {
  return makeInitialised<SplashScene>();
}

bool SplashScene::init() {
  if (!Layer::init()) return false;
  addChild(ColorLayer::create(kBlack));
  Sprite* logo = Sprite::create("morvekpng.png");
  logo->scaleToWidth(0.6f * visibleSize().width);
  logo->setPosition(visibleSize().center());
  addChild(logo);
  return true;
}

void SplashScene::onEnter() {
  Layer::onEnter();
  scheduleOnce("finishSplash", kShowSeconds, [this](float) { finishSplash(); });
}

void SplashScene::finishSplash() {
  Director::getInstance()->replaceScene(
      transition::fade(kFadeSeconds, classic::WelcomeScreen::createScene(true)));
}
