/*
 * Builds a menu button that pulses from the moment it is initialised. The static makers hand an
 * initialiser and its arguments to `createBy`, and the initialisers build on each other: files,
 * frames and texts are first turned into sprites, which end up in `initWithSprites`, where the
 * pulse starts. Labels and icons are added after that step. `changeImageFrames` takes the same
 * path again on a live button, so `initWithSprites` has to cope with one that is already pulsing.
 */
#include "Classes/shell/widgets/ClassicBubbleMenuItem.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace classic {
namespace {

using Item = DefaultBubbleMenuItem;

constexpr float kPulseFactor = 1.1f;
constexpr float kSmallLabelSize = 0.4f;
constexpr float kLargeLabelSize = 0.7f;
/// At the width that text buttons are drawn for.
constexpr float kFontSize = 23;

}  // namespace

Item* Item::menuWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY, Callback callback) {
  return createBy(&Item::initWithSprites, normal, selected, scaleX, scaleY, callback);
}

Item* Item::menuWithFileImageNames(const std::string& file, Callback callback) {
  return createBy(&Item::initWithFileImageNames, file, callback);
}

Item* Item::menuWithFileImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                    Callback callback) {
  return createBy(&Item::initWithFileImageFrames, normal, selected, scaleX, scaleY, callback);
}

Item* Item::menuWithFileDoubleImageFrames(Frame* normal, Frame* overlay, Frame* selected, float scaleX,
                                          float scaleY, Callback callback) {
  // Both pictures are composed here with the same overlay, so the button is then an ordinary one
  // made of sprites and needs no initialiser of its own.
  return menuWithSprites(createDoubleImage(normal, overlay), createDoubleImage(selected, overlay), scaleX,
                         scaleY, std::move(callback));
}

Item* Item::menuWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                            Callback callback, const std::string& fontFile,
                                            const std::string& text, TextSize textSize) {
  return createBy(&Item::initWithFileImageFramesWithText, normal, selected, scaleX, scaleY, callback,
                  fontFile, text, textSize);
}

Item* Item::menuWithText(const std::string& text, const std::string& iconFile, float iconScaleX,
                         float iconScaleY, Callback callback) {
  const Vec2 scale = textButtonScale();
  return createBy(&Item::initWithText, text, scale.x, scale.y, createIcon(iconFile), iconScaleX, iconScaleY,
                  callback);
}

bool Item::initWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY, Callback callback) {
  initItem(normal, selected, {scaleX, scaleY}, std::move(callback));
  // On a second initialisation the old pulse is still running, and without this the new one would
  // run on top of it. The pulse has no tag here, so all actions are stopped, including a move or
  // fade that someone else started.
  stopAllActions();
  runAction(createPulse(kPulseFactor));
  return true;
}

bool Item::initWithFileImageNames(const std::string& file, Callback callback) {
  // One sprite serves as both pictures, so selection brings no other image, and the single factor
  // for both axes keeps its proportions.
  Sprite* image = Sprite::create(file);
  const float scale = thirdOfWindowScale(*image);
  return initWithSprites(image, image, scale, scale, std::move(callback));
}

bool Item::initWithFileImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                   Callback callback) {
  return initWithSprites(Sprite::createWithSpriteFrame(normal), Sprite::createWithSpriteFrame(selected),
                         scaleX, scaleY, std::move(callback));
}

bool Item::initWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                           Callback callback, const std::string& fontFile,
                                           const std::string& text, TextSize textSize) {
  initWithFileImageFrames(normal, selected, scaleX, scaleY, std::move(callback));
  // Read after the pictures are set, because the labels are placed by the size that the
  // initialiser leaves.
  const Size size = getContentSize();
  if (textSize == TextSize::Small) {
    setFrameLabels(fontFile, text, kSmallLabelSize, size.center());
  } else {
    // Slightly left of and below the middle: on a button of 210 by 215 this is (100, 100), where
    // the middle is (105, 107.5).
    setFrameLabels(fontFile, text, kLargeLabelSize, {size.width / 2.1f, size.height / 2.15f});
  }
  return true;
}

bool Item::initWithText(const std::string& text, float scaleX, float scaleY, Sprite* icon, float iconScaleX,
                        float iconScaleY, Callback callback) {
  initWithSprites(createTextButtonFace(false), createTextButtonFace(true), scaleX, scaleY,
                  std::move(callback));
  const char* font = puzzle::SharedFiles::getInstance()->GetMenuButtonFont();
  // The font size follows the vertical scale of the stock button, so text and face shrink
  // together: at a scale of 0.5 the size is 11.5.
  addTextAndIcon(TextLabel::create(text, font, kFontSize * textButtonScale().y), icon,
                 {iconScaleX, iconScaleY});
  return true;
}

void Item::changeImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY) {
  // The initialiser takes the callback by value, so it holds its own copy while the button's is
  // being replaced.
  initWithFileImageFrames(normal, selected, scaleX, scaleY, getCallback());
}

void Item::unselected() {
  puzzle::playSound(puzzle::SharedFiles::getInstance()->GetMenuButtonSound());
}

}  // namespace classic
