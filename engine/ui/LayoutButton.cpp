/*
 * Shows a button as one of three pictures plus a title, and animates its scale. The press-state
 * callbacks choose the picture and start or stop the scale actions. Pulse and pop both go through
 * scaleToBaseTimes and share baseScale_, which the first step to see a nonzero scale sets once.
 * The title is drawn by draw rather than by the picture code, and is placed again whenever the
 * button's size or the title's offset changes.
 */
#include "engine/ui/LayoutButton.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "engine/ui/LayoutLabel.h"

namespace engine {
namespace {

constexpr float kPulseFactor = 1.07f;
constexpr float kPulseSeconds = 1;
constexpr float kPopFactor = 1.1f;
constexpr float kPopSeconds = 0.05f;
/// Of the button's width; the rest is for its rounded ends.
constexpr float kTitleWidthShare = 0.84f;

constexpr const char* kSoundOnKey = "isSound";
constexpr const char* kClickSound = "sounds_ogg/button.ogg";
constexpr const char* kCloseSound = "sounds_ogg/button_x.ogg";

// Alpha is kept, so a dimmed button is as opaque as before: a channel of 200 becomes about 110.
Color dimmed(Color color) {
  constexpr float kBrightness = 0.55f;
  return {toChannel(color.r * kBrightness), toChannel(color.g * kBrightness),
          toChannel(color.b * kBrightness), color.a};
}

}  // namespace

LayoutButton* LayoutButton::create() {
  return makeAutoreleased<LayoutButton>();
}

LayoutButton::LayoutButton() {
  Node::setTouchEnabled(true);
}

void LayoutButton::loadTextures(const std::string& normal, const std::string& pressed,
                                const std::string& disabled) {
  normal_ = loadPicture(normal);
  pressed_ = loadPicture(pressed);
  disabled_ = loadPicture(disabled);
  showMainPicture(normal_);
  applyPressState();
}

LayoutLabel* LayoutButton::getTitle() {
  if (!title_) {
    title_ = LayoutLabel::create();
    // Keeps the title on one line and scales it down when it is too wide, instead of breaking it.
    title_->setFitting(false, true);
    placeTitle();
  }
  return title_;
}

void LayoutButton::setTitleOffset(Vec2 offset) {
  titleOffset_ = offset;
  placeTitle();
}

void LayoutButton::placeTitle() {
  if (!title_) return;
  const Size size = getContentSize();
  // A button 200 wide gives its title 168, at the full height.
  title_->setContentSize({size.width * kTitleWidthShare, size.height});
  title_->setPosition(size.center() + titleOffset_);
}

void LayoutButton::setAnimationEnabled(bool enabled) {
  animationEnabled_ = enabled;
  if (!enabled) stopActionByTag(kPulseTag);
  applyPressState();
}

void LayoutButton::onEnter() {
  PictureWidget::onEnter();
  // A kept popup loses its actions with the scene that it was last shown in.
  if (getPressState() == PressState::Normal) startPulse();
}

void LayoutButton::draw(Renderer& renderer, const Affine& toWorld) {
  PictureWidget::draw(renderer, toWorld);
  if (!title_) return;
  // The button's opacity replaces the title's own alpha, so both fade together.
  const Color color = title_->getColor().withAlpha(getOpacity());
  drawPart(*title_, isBright() ? color : dimmed(color), renderer, toWorld);
  // Leaves the undimmed colour in the title, because the next frame reads it back with getColor. A
  // dimmed colour kept there would be dimmed again, to 0.55 and then to about 0.3.
  title_->setColor(color);
}

Color LayoutButton::getTint() const {
  // The picture is greyed only when no disabled picture was loaded to show that state.
  return isBright() || disabled_ ? getColor() : dimmed(getColor());
}

void LayoutButton::onPressStateChangedToNormal() {
  showPicture(normal_);
  startPulse();
}

void LayoutButton::onPressStateChangedToPressed() {
  showPicture(pressed_ ? pressed_ : normal_);
  // Without a base scale there is nothing to pop from, and a pulse under way is left running.
  if (!pressedActionEnabled_ || !baseScale_) return;
  // Pulse and pop both write the scale, so the pulse has to end first. This ends the button's
  // other actions too; startPulse can begin anew afterwards, since the tag is then free.
  stopAllActions();
  runAction(scaleToBaseTimes(kPopFactor, kPopSeconds));
}

void LayoutButton::onPressStateChangedToDisabled() {
  showPicture(disabled_ ? disabled_ : normal_);
}

void LayoutButton::startPulse() {
  // Both onEnter and the return to the normal state come here, so the tag check keeps a second
  // pulse from running on top of the first.
  if (!animationEnabled_ || hasAction(kPulseTag)) return;
  runAction(act::forever(act::sequence(scaleToBaseTimes(kPulseFactor, kPulseSeconds),
                                       scaleToBaseTimes(1, kPulseSeconds))),
            kPulseTag);
}

/// The base scale is read only when the first step begins, so that the button can be scaled after it is made.
ActionPtr LayoutButton::scaleToBaseTimes(float factor, float duration) {
  return act::tween(duration, [this, factor](Node&) -> act::Tweener {
    // Each step starts from the scale of that moment, so a pop that interrupts a pulse does not
    // jump. With a base of 0.5, a factor of 1.1 leads to 0.55.
    const Vec2 from(getScaleX(), getScaleY());
    // A scale of zero is not taken as the base, since any factor of it would stay zero and the
    // button could never grow.
    if (!baseScale_ && from != Vec2()) baseScale_ = from;
    return [this, from, to = baseScale_.value_or(from) * factor](float progress) {
      const Vec2 scale = mix(from, to, progress);
      setScale(scale.x, scale.y);
    };
  });
}

void LayoutButton::onClicked() {
  if (!Settings::getInstance()->getBool(kSoundOnKey, true)) return;
  Audio::getInstance()->playEffect(isCloseButton_ ? kCloseSound : kClickSound);
}

void LayoutButton::onSizeChanged() {
  PictureWidget::onSizeChanged();
  placeTitle();
}

void LayoutButton::copySpecialProperties(const Widget& source) {
  PictureWidget::copySpecialProperties(source);
  const auto& button = static_cast<const LayoutButton&>(source);
  normal_ = button.normal_;
  pressed_ = button.pressed_;
  disabled_ = button.disabled_;
  // The title is cloned rather than shared, so a text set on one button does not show on the
  // other. The base scale is not copied: the clone takes its own from its first pulse.
  if (button.title_) title_ = static_cast<LayoutLabel*>(button.title_->clone());
  titleOffset_ = button.titleOffset_;
  pressedActionEnabled_ = button.pressedActionEnabled_;
  setAnimationEnabled(button.animationEnabled_);
  isCloseButton_ = button.isCloseButton_;
}

}  // namespace engine
