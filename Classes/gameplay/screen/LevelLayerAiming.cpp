// Touches, the aiming aids, and the options that choose among them.
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/state/ABTests.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace puzzle {
namespace {

// Turns touches into aiming and shows the aids that go with it. Each touch event stores its aim
// point in `SharedMembers` before it calls the rules, so the point is current when they run. The
// dots and the sight are made hidden, and `SetTargetVisibility` shows at most one of them, by the
// method in the settings. That method is read afresh each time, so a choice made in the options
// popup needs no further notice.
constexpr int kAimDotCount = 50;

classic::EAIM_METHOD aimingMethod() {
  return classic::Settings::getInstance()->GetAimingMethod();
}

void storeAimPoint(Vec2 point) {
  SharedMembers::getInstance()->touchX = point.x;
  SharedMembers::getInstance()->touchY = point.y;
}

}  // namespace

// `aimDots` gains fifty entries per call, so this must run once per screen. Hiding `dotsNode`
// hides the whole line.
void LevelLayer::initWitchDots() {
  dotsNode = Node::create();
  dotsNode->setVisible(false);
  addChild(dotsNode);
  for (int i = 0; i < kAimDotCount; ++i) {
    Sprite* dot = Sprite::create("laser_dot.png");
    // The rim is not tinted, which keeps dark colours visible against the sky.
    Sprite* rim = Sprite::create("laser_dot_rim.png");
    rim->setAnchorPoint({0, 0});
    dot->addChild(rim);
    dot->scaleToWidth(0.3f * ballWidth());
    // Read after the dot has its size, because the pulse goes to absolute scales around it.
    const float scale = dot->getScale();
    // A pulse lasts 0.6 seconds and the starts are 0.1 apart, so dots 0, 6 and 12 swell together.
    // The last one starts after 4.9 seconds.
    auto pulse = act::sequence(act::scaleTo(0.3f, 1.2f * scale), act::scaleTo(0.3f, 0.8f * scale));
    // Each starts a little after the one before, so that a wave runs along the line.
    dot->runAction(act::sequence(act::delay(0.1f * static_cast<float>(i)), act::forever(std::move(pulse))));
    dotsNode->addChild(dot);
    aimDots.push_back(dot);
  }
}

void LevelLayer::createTarget() {
  target = Sprite::create(SharedFiles::getInstance()->GetTargetImage());
  target->scaleToWidth(2.3f * ballWidth());
  target->setVisible(false);
  addChild(target, kEffectsZ);
}

// The control group reads the sprite itself, so a rotation by other means than the setter counts
// there. Everyone else gets the last angle given to `SetCannonRotation`.
float LevelLayer::GetCannonRotation() const {
  const bool control = ABTests::getInstance()->AimingMethod() == ABTests::kControlGroup;
  return control ? cannon->getRotation() : storedCannonRotation;
}

void LevelLayer::SetCannonRotation(float degrees) {
  storedCannonRotation = degrees;
  cannon->setRotation(degrees);
}

// Sets both aids on each call, so the one of a method just left is hidden too. Under `kAimNone`
// both stay hidden even for true.
void LevelLayer::SetTargetVisibility(bool visible) {
  dotsNode->setVisible(visible && aimingMethod() == classic::kAimLaser);
  target->setVisible(visible && aimingMethod() == classic::kAimTarget);
}

// `targetColor` stays as it was, so this picture lasts until `getEyesightPicutre` is given a
// different colour.
void LevelLayer::SwitchEyesight(const std::string& image) {
  target->initWithFile(image);
}

void LevelLayer::getEyesightPicutre(int color) {
  if (color == targetColor || color <= kEmpty) return;
  targetColor = color;
  target->setSpriteFrame(format("eyesight_%d.png", color));
}

/// The sight floats above the finger, which would otherwise hide it.
Vec2 LevelLayer::aimPointFor(const Touch& touch) const {
  if (aimingMethod() != classic::kAimTarget) return touch.location;
  // With a sight 100 high and bubbles 40 wide, the aim point is 90 above the finger.
  return touch.location + Vec2(0, target->getBoundingBox().size.height / 2 + ballWidth());
}

// The zone is a square, as each axis is tested alone: with a limit of 10, a drag of (8, 8) stays
// inside and (11, 0) leaves.
void LevelLayer::trackDeadZone(Vec2 location) {
  const auto deadZone = static_cast<float>(SharedConstants::getInstance()->GetMinMovigPixels());
  const Vec2 drag = location - touchStart;
  if (std::abs(drag.x) <= deadZone && std::abs(drag.y) <= deadZone) return;
  touchStart = {};
  isMoving = true;
}

void LevelLayer::onTouchesBegan(const Touch& touch) {
  // A second finger does not shift the centre of a dead zone still in use.
  if (touchStart == Vec2{}) touchStart = touch.location;
  storeAimPoint(touch.location);
  if (aimingMethod() == classic::kAimTarget) getEyesightPicutre(myBall->GetColor());
  rules->OnFingerDown();
}

void LevelLayer::onTouchesMoved(const Touch& touch) {
  // Before the aim point, since `aimPointFor` measures the sight.
  getEyesightPicutre(myBall->GetColor());
  storeAimPoint(aimPointFor(touch));
  if (!isMoving) trackDeadZone(touch.location);
  // The move that leaves the dead zone already counts.
  if (isMoving) rules->OnFingerMove();
}

void LevelLayer::onTouchesEnded(const Touch& touch) {
  isMoving = false;
  storeAimPoint(aimPointFor(touch));
  rules->OnFingerUp(myBall);
  touchStart = {};
}

void LevelLayer::onTouchesCancelled(const Touch&) {
  stopAiming();
}

// Must not use the rules: `tearDownBoard` calls this after deleting them.
void LevelLayer::stopAiming() {
  isMoving = false;
  touchStart = {};
  SetTargetVisibility(false);
}

void LevelLayer::chooseAimingButton(Widget* chosen) {
  for (Widget* button : {laserButton, targetButton, noTargetButton}) button->setFocused(button == chosen);
  onSaveClicked();
}

// The laser button wins over the others, and the target button over the last. With none focused
// the result is the target method.
void LevelLayer::onSaveClicked() {
  classic::EAIM_METHOD method = classic::kAimTarget;
  if (laserButton->isFocused()) {
    method = classic::kAimLaser;
  } else if (noTargetButton->isFocused() && !targetButton->isFocused()) {
    method = classic::kAimNone;
  }
  classic::Settings::getInstance()->SetPuzzleAimingMethod(method);
}

void LevelLayer::onColorBlindClicked() {
  classic::Settings& settings = *classic::Settings::getInstance();
  settings.SetColorblind(!settings.GetColorblind());
  if (Widget* button = optionsPopup->getChildByName("colorblind_btn"))
    button->setFocused(settings.GetColorblind());
  ColorBlindModeCliked();
}

void LevelLayer::ColorBlindModeCliked() {
  for (const BallList& balls : {GetAllBubbles(), waitingBalls(), BallList{myBall}}) {
    for (Ball* ball : balls) ball->SetColorBlind(classic::Settings::getInstance()->GetColorblind());
  }
}

}  // namespace puzzle
