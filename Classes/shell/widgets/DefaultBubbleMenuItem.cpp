/*
 * Runs a menu button whose pulse, click sound and pictures can be changed while it is in use. The
 * initialisers for files, frames and texts lead to `initWithSprites`, which sets the switches, so
 * whatever differs from its defaults has to be set after it. Changes to the pulse go through
 * `setAnimationEnabled`, which keeps at most one tagged action and does nothing once
 * `animationStopped` is set. The `change...` methods run an initialiser again with the button's
 * own callback.
 */
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"

#include "Classes/gameplay/board/IPositioner.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr float kPulseFactor = 1.07f;
// Replaces the normal factor in `setAnimationEnabled` while `strongPulse` is set.
constexpr float kStrongPulseFactor = 1.2f;
constexpr float kLabelSize = 0.4f;

}  // namespace

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithSprites(Sprite* normal, Sprite* selected, float scaleX,
                                                              float scaleY, Callback callback, bool animate) {
  return createBy(&DefaultBubbleMenuItem::initWithSprites, normal, selected, scaleX, scaleY, callback,
                  animate);
}

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithFileImageNames(const std::string& file,
                                                                     Callback callback, bool animate) {
  return createBy(&DefaultBubbleMenuItem::initWithFileImageNames, file, callback, animate);
}

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithFileImageFrames(Frame* normal, Frame* selected,
                                                                      float scaleX, float scaleY,
                                                                      Callback callback, bool animate) {
  return createBy(&DefaultBubbleMenuItem::initWithFileImageFrames, normal, selected, scaleX, scaleY, callback,
                  animate);
}

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithFileDoubleImageFrames(Frame* normal, Frame* overlay,
                                                                            Frame* selected, float scaleX,
                                                                            float scaleY, Callback callback,
                                                                            bool animate) {
  // The overlay goes onto both pictures before the button exists, so it stays in place when the
  // button switches between them.
  return menuWithSprites(createDoubleImage(normal, overlay), createDoubleImage(selected, overlay), scaleX,
                         scaleY, std::move(callback), animate);
}

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithFileImageFramesWithText(
    Frame* normal, Frame* selected, float scaleX, float scaleY, Callback callback,
    const std::string& fontFile, const std::string& text, Color color, bool animate) {
  return createBy(&DefaultBubbleMenuItem::initWithFileImageFramesWithText, normal, selected, scaleX, scaleY,
                  callback, fontFile, text, color, animate);
}

DefaultBubbleMenuItem* DefaultBubbleMenuItem::menuWithText(const std::string& text,
                                                           const std::string& iconFile, float iconScaleX,
                                                           float iconScaleY, Callback callback) {
  const Vec2 scale = textButtonScale();
  return createBy(&DefaultBubbleMenuItem::initWithText, text, scale.x, scale.y, createIcon(iconFile),
                  iconScaleX, iconScaleY, callback);
}

bool DefaultBubbleMenuItem::initWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY,
                                            Callback callback, bool animate) {
  initItem(normal, selected, {scaleX, scaleY}, std::move(callback));
  // The switches are reset before `setAnimationEnabled` is called: with `animationStopped` still
  // set from earlier use, that call would return at once and no pulse would start.
  strongPulse = false;
  animationStopped = false;
  clickSound = true;
  // Remembers how the button was made. `setEnabled` and `ResetAnimation` go by this, and a direct
  // call of `setAnimationEnabled` does not change it.
  animated = animate;
  setAnimationEnabled(animate);
  return true;
}

bool DefaultBubbleMenuItem::initWithFileImageNames(const std::string& file, Callback callback, bool animate) {
  // The same sprite stands for both states, and one factor for both axes keeps its proportions.
  Sprite* image = Sprite::create(file);
  const float scale = thirdOfWindowScale(*image);
  return initWithSprites(image, image, scale, scale, std::move(callback), animate);
}

bool DefaultBubbleMenuItem::initWithFileImageFrames(Frame* normal, Frame* selected, float scaleX,
                                                    float scaleY, Callback callback, bool animate) {
  return initWithSprites(Sprite::createWithSpriteFrame(normal), Sprite::createWithSpriteFrame(selected),
                         scaleX, scaleY, std::move(callback), animate);
}

bool DefaultBubbleMenuItem::initWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX,
                                                            float scaleY, Callback callback,
                                                            const std::string& fontFile,
                                                            const std::string& text, Color color,
                                                            bool animate) {
  initWithFileImageFrames(normal, selected, scaleX, scaleY, std::move(callback), animate);
  // The labels come after the pictures, because their place is the middle of the size that the
  // initialiser leaves. The colour goes to the label that `setFrameLabels` returns.
  setFrameLabels(fontFile, text, kLabelSize, getContentSize().center())->setColor(color);
  return true;
}

bool DefaultBubbleMenuItem::initWithText(const std::string& text, float scaleX, float scaleY, Sprite* icon,
                                         float iconScaleX, float iconScaleY, Callback callback) {
  initWithSprites(createTextButtonFace(false), createTextButtonFace(true), scaleX, scaleY,
                  std::move(callback), false);
  // Has to follow `initWithSprites`, which turns the click sound on.
  clickSound = false;
  TextLabel* label = TextLabel::create(text, SharedFiles::getInstance()->GetMenuButtonFont(),
                                       IPositioner::getInstance()->GetMenuButtonFontSize());
  label->setColor(SharedConstants::getInstance()->GetMenuButtonRegColor());
  addTextAndIcon(label, icon, {iconScaleX, iconScaleY});
  return true;
}

void DefaultBubbleMenuItem::changeImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                              bool animate) {
  // The switches go back to their defaults as well: a strong pulse or a muted click must be set
  // again afterwards, and a button halted by `StopAnimation` can pulse again.
  initWithFileImageFrames(normal, selected, scaleX, scaleY, getCallback(), animate);
}

void DefaultBubbleMenuItem::changeImageFramesAndText(Frame* normal, Frame* selected, float scaleX,
                                                     float scaleY, const std::string& fontFile,
                                                     const std::string& text, Color color, bool animate) {
  initWithFileImageFramesWithText(normal, selected, scaleX, scaleY, getCallback(), fontFile, text, color,
                                  animate);
}

void DefaultBubbleMenuItem::changeFileDoubleImageFrames(Frame* normal, Frame* overlay, Frame* selected,
                                                        float scaleX, float scaleY, bool animate) {
  initWithSprites(createDoubleImage(normal, overlay), createDoubleImage(selected, overlay), scaleX, scaleY,
                  getCallback(), animate);
}

void DefaultBubbleMenuItem::setAnimationEnabled(bool on) {
  if (animationStopped) return;
  // The old pulse goes first even when a new one is wanted, so that repeated calls do not stack up
  // and a changed factor is picked up. The tag spares other actions on the button.
  stopActionByTag(kPulseTag);
  if (on) runAction(createPulse(strongPulse ? kStrongPulseFactor : kPulseFactor), kPulseTag);
}

void DefaultBubbleMenuItem::StopAnimation() {
  // The order matters: once `animationStopped` is set, `setAnimationEnabled` returns early and the
  // running pulse would go on.
  setAnimationEnabled(false);
  animationStopped = true;
}

bool DefaultBubbleMenuItem::IsRunningExtraAction() const {
  // The pulse itself does not count. With the pulse alone this compares 1 > 1 and gives false;
  // with a move beside it, 2 > 1 gives true; a move without a pulse is 1 > 0, also true.
  return getRunningActionCount() > (hasAction(kPulseTag) ? 1 : 0);
}

void DefaultBubbleMenuItem::setStrongPulse(bool strong) {
  strongPulse = strong;
  // A running pulse is restarted to get the new factor. A still button stays still and uses the
  // factor at its next start.
  if (hasAction(kPulseTag)) setAnimationEnabled(true);
}

void DefaultBubbleMenuItem::setEnabled(bool enabled) {
  BubbleMenuItemBase::setEnabled(enabled);
  // A button made without animation is left alone, so a pulse started by hand survives being
  // disabled. After `StopAnimation`, enabling the button does not bring the pulse back.
  if (animated) setAnimationEnabled(enabled);
}

void DefaultBubbleMenuItem::activate() {
  // The check keeps a disabled button silent; the base class is called either way.
  if (isEnabled() && clickSound) playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  BubbleMenuItemBase::activate();
}

}  // namespace puzzle
