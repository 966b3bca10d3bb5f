/*
 * Plays the long comic from preloaded sheets, with a progress bar and a way to skip. Setting the
 * scene builds the layers and starts the movements. The start of the last movement sets off a
 * timed zoom, and the end of that zoom, the skip button and a double tap all lead to the same
 * ending. That ending fades to black once and then hands over to the next scene, if there is one.
 */
#include "Classes/effects/comics/ComicsLayer.h"

#include <utility>

#include "Classes/effects/animation/Comics2015.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

using namespace engine;

namespace {

constexpr int kSheetCount = 5;
constexpr Size kPage{614, 970};
constexpr float kOverhang = 2;

constexpr int kBarZ = 3;
constexpr int kSkipZ = 4;
constexpr Color kGrey{166, 166, 166};
constexpr float kBarSeconds = 31;
constexpr float kSkipMargin = 20;
constexpr std::int64_t kDoubleTapMicroseconds = 333'333;

constexpr float kZoomDelay = 2.1f;
constexpr float kZoomSeconds = 4;
constexpr double kZoomGrowth = 0.1;
constexpr float kHandOverSeconds = 0.3f;

/// The pan that keeps the running bear in view while the armature, of size `box`, grows from its left edge.
Vec2 getZoomPan(Size box) {
  constexpr double kFocus = 0.41;
  constexpr float kRise = 25.4f;
  Vec2 pan((visibleSize().width * 0.5 - box.width * kFocus) * kZoomGrowth - kOverhang, kRise);
  const Vec2 most(box.width * kZoomGrowth, box.height * kZoomGrowth);
  if (pan.x > most.x) pan = Vec2(most.x, pan.x * pan.y / box.width * kZoomGrowth);
  if (pan.y > most.y) pan = Vec2(pan.x * pan.y / box.height * kZoomGrowth, most.y);
  return pan;
}

}  // namespace

void ComicsLayer::PreloadCache() {
  // Comes first because the format applies to textures loaded after it.
  useFullColorTextures();
  for (int sheet = 0; sheet < kSheetCount; ++sheet) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(format("comics2015%d.plist", sheet));
  }
  Append_comics2015_ExportJson();
}

Scene* ComicsLayer::createScene(Scene* nextScene) {
  return Scene::createWith(create(nextScene));
}

ComicsLayer* ComicsLayer::create(Scene* nextScene) {
  ComicsLayer* layer = makeAutoreleased<ComicsLayer>(nextScene);
  return layer->init() ? layer : nullptr;
}

ComicsLayer::~ComicsLayer() {
  logDebug("destructing ComicsLayer");
}

bool ComicsLayer::init() {
  // The order matters beyond playback: the handler takes the last name as the cue for the zoom and
  // the ending.
  names = {"Comics_Man",
           "Girl",
           "Girl__Throwing_Ball",
           "Girl_Frame",
           "Girl_Giraffe_Doll",
           "Good_Boy_Bunny_Doll",
           "Bad_Boy",
           "Bad_Boy_Frame",
           "Bad_Boy_Throwing_Ball",
           "Bad_Boy_Teddy_Running"};
  return ComicPageLayer::init();
}

void ComicsLayer::setScene() {
  lastTouchEndMicroseconds = 0;
  ended = false;
  setOpacity(255);
  addCover();
  addArmature("comics2015", kPage);
  // With the anchor on the left edge, the later zoom grows to the right and leaves that edge in
  // place.
  armature->setAnchorPoint({0, armature->getAnchorPoint().y});
  armature->setPosition(-kOverhang, visibleSize().height / 2);
  addProgressBar();
  addSkipButton();
  armature->playWithNames(names);
  setTouchEnabled(true);
}

void ComicsLayer::addProgressBar() {
  const float width = visibleSize().width;
  const Size size(width, width < 800 ? 6 : 12);
  addChild(ColorLayer::create(kGrey, size), kBarZ);

  ColorLayer* progress = ColorLayer::create(kWhite, size);
  // The white bar starts one width to the left and slides over the grey one. It runs on its own
  // timer, so a change in the length of the movements needs a new kBarSeconds.
  progress->setPositionX(-width);
  progress->runAction(act::moveTo(kBarSeconds, {}));
  addChild(progress, kBarZ);
}

void ComicsLayer::addSkipButton() {
  const float height = visibleSize().height;
  TextLabel* label =
      TextLabel::create("Skip", puzzle::SharedFiles::getInstance()->GetHowToPlayFont(), height / 12);
  label->setOutline(kBlack, height / 400);
  MenuItem* skip = MenuItemLabel::create(label, [this](MenuItem*) { comicsEnded(); });
  skip->setAnchorPoint({0.5f, 0});
  // The offset counts from mid-window: at a height of 960 it is 20 - 480 = -460, which puts the
  // label's lower edge 20 points above the bottom.
  skip->setPositionY(kSkipMargin - height / 2);
  addChild(Menu::create({skip}), kSkipZ);
}

void ComicsLayer::onTouchesEnded(const Touch&) {
  const std::int64_t now = Clock::nowMicroseconds();
  // Stores this tap and yields the one before. Taps ending at 1,000,000 and 1,300,000 are 300,000
  // apart and skip the comic; a negative pause, from a clock set back, does not.
  const std::int64_t pause = now - std::exchange(lastTouchEndMicroseconds, now);
  if (pause >= 0 && pause <= kDoubleTapMicroseconds) comicsEnded();
}

void ComicsLayer::comicsCallbackHandler(Armature*, MovementEvent event, const std::string& movement) {
  // Waits for the start, not the completion, of the last movement: the comic ends 2.1 + 4 = 6.1
  // seconds later, when the zoom is done.
  if (event != MovementEvent::Start || movement != names.back()) return;
  const Vec2 pan = getZoomPan(armature->getBoundingBox().size);
  armature->runAction(
      act::sequence(act::delay(kZoomDelay),
                    act::spawn(act::scaleBy(kZoomSeconds, 1 + kZoomGrowth), act::moveBy(kZoomSeconds, pan)),
                    act::call([this] { comicsEnded(); })));
}

void ComicsLayer::comicsEnded() {
  // Several triggers can arrive during the fade; without the flag each would start another one.
  if (std::exchange(ended, true)) return;
  fadeToBlack([this] { showNextScene(); });
  armature->pauseAnimation();
}

void ComicsLayer::showNextScene() {
  // Emptying the member makes a repeated call harmless, while the local reference keeps the scene
  // alive during the handover.
  if (const RefPtr<Scene> next = std::exchange(nextScene, nullptr)) {
    Director::getInstance()->replaceScene(transition::fade(kHandOverSeconds, next));
  }
}
