/*
 * Shows one boost as a button whose bar fills with charge, and which glows and sparkles while it
 * is lit. Filling the bar does not light it: chargeTo() moves just the bar, while light() and
 * putOut() switch the look. The glow and the hint arrow are children of the screen, not of the
 * button, so a change of the button's visibility has to be applied to them as well. The hint rests
 * on two stored settings for each kind: one marks it as due, set by light() and cleared by
 * putOut(), and the other retires it.
 */
#include "Classes/gameplay/screen/hud/Lantern.h"

#include <algorithm>

#include "Classes/gameplay/rules/BubbleEffects.h"
#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/PictureButton.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kFadeTag = 100;
constexpr float kShineFrameSeconds = 0.036f;
constexpr int kLastSheenFrame = 17;
/// Of the button's height.
constexpr float kLowBadgeHeight = 0.1f;

/// Among the button's children.
enum : int { kPlusBadgeZ = 10, kSheenZ = 11, kFlareZ = 100 };

/// Among the screen's children. An unlit lantern's glow breathes behind its button; a lit one's pulses in
/// front. A used one's goes behind the background, where showing it again with the other controls shows
/// nothing of it until the lantern lights anew.
enum : int { kUnlitGlowZ = 3, kLitGlowZ = kOverControlsZ, kUsedGlowZ = -1 };

/// In button widths.
constexpr float kUnlitGlowWidth = 0.5f;
constexpr float kLitGlowWidth = 1.05f;
constexpr float kPulsedGlowWidth = 1.3f;
constexpr float kGlowShrinkSeconds = 1;

}  // namespace

struct Lantern::Design {
  BoostTypes kind;
  const char* glowImage;
  const char* barImage;
  /// Set for good by the first free use.
  const char* pressedKey;
  /// Set while the hint is due.
  const char* arrowKey;
  /// In fractions of the button.
  Vec2 badgePlace{0.8f, kLowBadgeHeight};
  /// The frames of the flare as it lights and of the sheen while it is lit; null for neither.
  const char* flareFrames = nullptr;
  int lastFlareFrame = 0;
  // light() tests this one alone before playing both, so a kind has to set flareFrames and
  // sheenFrames together.
  const char* sheenFrames = nullptr;
};

const Lantern::Design& Lantern::designOf(BoostTypes kind) {
  const auto* files = SharedFiles::getInstance();
  static const Design designs[]{
      {BoostTypes::Bomb, files->GetBombBoostShineButtonImage(), files->GetBombBoostFullButtonImage(),
       "pressed_on_bomb_lantern", "arrow_lantern_bomb_deactive", Vec2(0.2f, 0.25f), "bombtoshine_", 29,
       "bombshine_"},
      {BoostTypes::Fireball, files->GetFireBallBoostShineButtonImage(),
       files->GetFireBallBoostFullButtonImage(), "pressed_on_fireball_lantern",
       "arrow_lantern_fireball_deactive", Vec2(0.8f, 0.25f), "fbtoshine_", 16, "fbshine_"},
      {BoostTypes::Multicolor, files->GetMultiColorBoostShineButtonImage(),
       files->GetMultiColorBoostFullButtonImage(), "pressed_on_multicolor_lantern",
       "arrow_lantern_multicolor_deactive"},
      {BoostTypes::DeathRow, files->GetDeathRowBoostShineButtonImage(),
       files->GetDeathRowBoostFullButtonImage(), "pressed_on_deathrow_lantern",
       "arrow_lantern_deathrow_deactive"},
  };
  return *std::ranges::find(designs, kind, &Design::kind);
}

// Clears just the due marks; a hint that retireHint() has ended stays ended.
void Lantern::forgetDueHints() {
  for (BoostTypes kind : kKinds) Settings::getInstance()->setBool(designOf(kind).arrowKey, false);
}

ActionPtr Lantern::createBreathing() {
  // One breath lasts 2 seconds: 0.7 to appear, 0.5 held, 0.7 to vanish and 0.1 dark.
  return act::forever(
      act::sequence(act::fadeIn(0.7f), act::delay(0.5f), act::fadeOut(0.7f), act::delay(0.1f)));
}

// The menu must already have a parent, which takes in the glow and the arrow. The button is made
// first because the glow, the badge and the bar are sized from it.
Lantern::Lantern(BoostTypes kind, Menu* menu, float width, MenuItem::Callback onPress)
    : design(designOf(kind)), screen(menu->getParent()) {
  button = createPictureButton(ArcadeLevelLayer::GetBoostImage(kind), width, std::move(onPress), Pulse::kOff);
  menu->addChild(button, 0, static_cast<int>(kind));
  createGlow();
  createPlusBadge();
  createChargeBar();
}

void Lantern::createGlow() {
  glow = Sprite::create(design.glowImage);
  glow->setScale(glowScale(kUnlitGlowWidth));
  glow->setVisible(false);
  glow->runAction(createBreathing());
  screen->addChild(glow, kUnlitGlowZ);
}

void Lantern::createPlusBadge() {
  const Size size = button->getContentSize();
  plusBadge = Sprite::create("plus_lantern.png");
  plusBadge->scaleToWidth(0.2f * size.width);
  plusBadge->setPosition(size.at(design.badgePlace.x, design.badgePlace.y));
  button->addChild(plusBadge, kPlusBadgeZ);
}

void Lantern::lowerBadge() {
  plusBadge->setPositionY(kLowBadgeHeight * button->getContentSize().height);
}

void Lantern::createChargeBar() {
  bar = ProgressBar::create(Sprite::create(design.barImage));
  // Only the height changes, starting from the bottom edge, so the picture fills upwards at full
  // width.
  bar->setBarChangeRate({0, 1});
  bar->setMidpoint({0.5f, 0});
  bar->scaleToWidth(button->getContentSize().width);
  bar->setPosition(button->getContentSize().center());
  button->addChild(bar);
}

void Lantern::placeAt(Vec2 position, int arrowTag) {
  button->setPosition(position);
  glow->setPosition(position);
  if (!arrow && !Settings::getInstance()->getBool(design.pressedKey)) createTutorialArrow(arrowTag);
}

void Lantern::createTutorialArrow(int tag) {
  // The arrow stands on the side of the screen's middle, and points out and down.
  const float inward = button->getPositionX() > visibleSize().width / 2 ? -1 : 1;
  const float w = ballWidth();
  arrow = Sprite::create("tutorial_arrow.png");
  arrow->scaleToWidth(1.25f * w);
  // Right of the middle, inward is -1: the picture keeps its direction and turns by 135 degrees.
  // Left of it, the picture is mirrored and turns the other way.
  arrow->setScaleX(-inward * arrow->getScaleX());
  arrow->setRotation(-inward * 135);
  arrow->setPosition(button->getPosition() + Vec2(1.25f * w * inward, 1.5f * w));
  arrow->setVisible(false);
  screen->addChild(arrow, kOverControlsZ, tag);

  // The arrow drifts up and inwards by a tenth of its size on screen in 0.9 seconds and darts back
  // in 0.25. The two moves cancel out, so repeating them does not shift it.
  const Vec2 bob = arrow->getBoundingBox().size.at(0.1f * inward, 0.1f);
  arrow->runAction(act::forever(act::sequence(act::moveBy(0.9f, bob), act::moveBy(0.25f, -bob))));
}

void Lantern::chargeTo(float percentage, float seconds) {
  // Replaces a charge still under way. Until the new one ends, getCharge() gives the level shown,
  // not the target.
  bar->stopAllActions();
  bar->runAction(act::progressTo(seconds, percentage));
}

float Lantern::getCharge() const {
  return bar->getPercentage();
}

void Lantern::light() {
  plusBadge->stopAllActions();
  plusBadge->runAction(act::fadeOut(1));
  pulseGlow();
  if (design.sheenFrames) shine();
  if (arrow && !Settings::getInstance()->getBool(design.pressedKey)) {
    Settings::getInstance()->setBool(design.arrowKey, true);
    showHintIfDue();
  }
}

float Lantern::glowScale(float buttonWidths) const {
  const float buttonWidth = button->getContentSize().width * button->getBaseScale().x;
  // A button picture 200 wide at a base scale of 0.5 counts as 100, so for 1.05 widths a glow
  // picture 150 wide gets 105 / 150 = 0.7. The lower bound keeps an empty picture from causing a
  // division by zero.
  return buttonWidths * buttonWidth / std::max(glow->getContentSize().width, 1.0f);
}

void Lantern::pulseGlow() {
  // The breathing would fight the pulse over the glow's opacity.
  glow->stopAllActions();
  glow->setVisible(button->isVisible());
  glow->setZOrder(kLitGlowZ);
  glow->setScale(glowScale(kLitGlowWidth));
  glow->setOpacity(255);
  // Each round grows from 1.05 to 1.3 button widths while fading out over a second, then returns
  // in a hundredth of a second, too fast to be seen shrinking.
  glow->runAction(act::forever(
      act::sequence(act::spawn(act::scaleTo(1, glowScale(kPulsedGlowWidth)), act::fadeOut(1)),
                    act::spawn(act::scaleTo(0.01f, glowScale(kLitGlowWidth)), act::fadeIn(0.01f)))));
}

void Lantern::shine() {
  const Size size = button->getContentSize();
  effects::Flipbook flareFrames(design.flareFrames, kShineFrameSeconds, 0, design.lastFlareFrame);
  Sprite* flare = flareFrames.playOnce(button, size.center(), 1);
  flare->scaleToWidth(size.width);
  flare->setZOrder(kFlareZ);

  sheen = effects::Flipbook(design.sheenFrames, kShineFrameSeconds, 0, kLastSheenFrame).createLooping();
  sheen->scaleToWidth(size.width);
  sheen->setPosition(size.center());
  button->addChild(sheen, kSheenZ);
}

void Lantern::putOut() {
  bar->stopAllActions();
  bar->setPercentage(0);
  glow->stopAllActions();
  glow->setVisible(false);
  glow->setZOrder(kUsedGlowZ);
  glow->runAction(act::scaleTo(kGlowShrinkSeconds, glowScale(kUnlitGlowWidth)));
  plusBadge->stopAllActions();
  plusBadge->runAction(act::fadeIn(1));
  // Clearing the pointer as well keeps setFaded() from touching a removed sprite.
  if (sheen) std::exchange(sheen, nullptr)->removeFromParent();
  Settings::getInstance()->setBool(design.arrowKey, false);
  hideHint();
}

void Lantern::retireHint() {
  // This does not take down an arrow already in sight; putOut() or a fade does that.
  Settings::getInstance()->setBool(design.pressedKey, true);
}

void Lantern::setFaded(bool faded) {
  // The tag lets a new fade replace the old one without stopping the button's other actions.
  button->stopActionByTag(kFadeTag);
  button->runAction(faded ? act::fadeOut(0.1f) : act::fadeIn(0.1f), kFadeTag);
  button->setEnabled(!faded);
  for (Node* part : std::initializer_list<Node*>{bar, plusBadge, sheen}) {
    if (part) part->setVisible(!faded);
  }
  glow->setVisible(!faded && button->isVisible());
  faded ? hideHint() : showHintIfDue();
}

void Lantern::setPresent(bool present) {
  // This must come first, as setFaded() reads the button's visibility before it shows the glow or
  // the hint.
  button->setVisible(present);
  setFaded(!present);
}

void Lantern::showHintIfDue() {
  // The due mark lives in the settings, so a new lantern of the same kind can pick up a hint that
  // an earlier one left due.
  if (arrow && button->isVisible() && Settings::getInstance()->getBool(design.arrowKey)) {
    arrow->setVisible(true);
  }
}

void Lantern::hideHint() {
  if (arrow) arrow->setVisible(false);
}

bool Lantern::isHintShown() const {
  return arrow && arrow->isVisible();
}

}  // namespace puzzle
