/*
 * Sizes and animates menu buttons around a resting scale, and lays out their pictures, labels and
 * icons. `initItem` sets that scale along with the images and callback. Pulse, pop and text layout
 * are computed from it at the time of the call, so it has to be set first, and a later change does
 * not reach what was already built.
 */
#include "Classes/shell/widgets/BubbleMenuItemBase.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 1;

constexpr int kPopTag = 1001;
constexpr float kPopFactor = 1.1f;
// For a button at its base scale.
constexpr float kPopSeconds = 0.144f;
constexpr float kSettleSeconds = 1.25f;
constexpr float kPopEaseRate = 2.7f;
constexpr float kSettleEaseRate = 1.7f;

/// The window width that text buttons are drawn for.
constexpr float kTextButtonDesignWidth = 320;

}  // namespace

void BubbleMenuItemBase::setBaseScale(Vec2 scale) {
  baseScale = scale;
  setScale(scale.x, scale.y);
}

void BubbleMenuItemBase::selected() {
  // A button that is already swollen takes a little longer to pop, and settles a little sooner.
  const float swell = getScaleX() / baseScale.x;
  // The settling time is divided by `swell`, so a zero, infinite or undefined ratio must not get
  // through. At rest the ratio is 1; at 1.1 the pop takes about 0.158 seconds and the settling
  // about 1.136.
  if (!std::isnormal(swell) || swell < 0) return;
  // Measured from the base scale, not the current one, so quick repeated presses do not make the
  // button grow further.
  const Vec2 popped = baseScale * kPopFactor;
  // An earlier pop would otherwise go on setting the scale alongside the new one.
  stopActionByTag(kPopTag);
  runAction(act::sequence(act::easeOut(kPopEaseRate, act::scaleTo(kPopSeconds * swell, popped.x, popped.y)),
                          act::easeOut(kSettleEaseRate,
                                       act::scaleTo(kSettleSeconds / swell, baseScale.x, baseScale.y))),
            kPopTag);
}

float BubbleMenuItemBase::thirdOfWindowScale(const Node& picture) {
  const float width = picture.getContentSize().width;
  // In a window 600 wide, a picture 100 wide gets scale 2 and so covers 200. A picture without
  // width gets 1, which avoids dividing by zero.
  return width > 0 ? visibleSize().width / width / 3 : 1;
}

Vec2 BubbleMenuItemBase::textButtonScale() {
  // A window 640 wide gives 2.4 across and 2 upwards: the face is widened by a fifth.
  return Vec2(1.2f, 1) * (visibleSize().width / kTextButtonDesignWidth);
}

Sprite* BubbleMenuItemBase::createTextButtonFace(bool clicked) {
  return Sprite::createWithSpriteFrameName(clicked ? "ButtonClicked.png" : "Button.png");
}

Sprite* BubbleMenuItemBase::createIcon(const std::string& file) {
  return file.empty() ? nullptr : Sprite::create(file);
}

Sprite* BubbleMenuItemBase::createDoubleImage(SpriteFrame* frame, SpriteFrame* overlay) {
  Sprite* image = Sprite::createWithSpriteFrame(frame);
  Sprite* onTop = Sprite::createWithSpriteFrame(overlay);
  onTop->setPosition(image->getContentSize().center());
  image->addChild(onTop);
  return image;
}

void BubbleMenuItemBase::initItem(Sprite* normal, Sprite* selected, Vec2 scale, Callback callback) {
  setImages(normal, selected);
  setCallback(std::move(callback));
  // The qualified call keeps a subclass's override of `setEnabled` from running during set-up.
  MenuItemImage::setEnabled(true);
  setBaseScale(scale);
}

ActionPtr BubbleMenuItemBase::createPulse(float factor) const {
  // Both scales are fixed here, so a changed base scale needs a new pulse. One full cycle takes
  // two seconds.
  const Vec2 swollen = baseScale * factor;
  return act::forever(act::sequence(act::scaleTo(kPulseSeconds, swollen.x, swollen.y),
                                    act::scaleTo(kPulseSeconds, baseScale.x, baseScale.y)));
}

BitmapLabel* BubbleMenuItemBase::setFrameLabels(const std::string& fontFile, const std::string& text,
                                                float size, Vec2 position) {
  BitmapLabel* label = nullptr;
  // The upper tag comes last, so its label is added over the other and is the one returned.
  for (const int tag : {kLowerLabelTag, kUpperLabelTag}) {
    removeChildByTag(tag);
    label = BitmapLabel::create(text, fontFile);
    // On a button 200 wide, a `size` of 0.5 gives a label scale of 1.
    label->setScale(size * getContentSize().width / 100);
    label->setPosition(position);
    addChild(label, 0, tag);
  }
  return label;
}

void BubbleMenuItemBase::addTextAndIcon(Label* label, Sprite* icon, Vec2 iconScale) {
  const Vec2 middle = getContentSize().center();
  // Children inherit the button's scale, and dividing by the base cancels it: 1 / 2.4 on a button
  // at 2.4 shows the text at its own size. The pop and the pulse still move the text.
  label->setScale(1 / baseScale.x, 1 / baseScale.y);
  label->setPosition(middle);
  if (icon) {
    icon->setScale(iconScale.x / baseScale.x, iconScale.y / baseScale.y);
    // Measured after scaling, in the button's own units. An icon 20 wide is placed at x 18, and
    // the label moves 5 to the right of the middle to make room.
    const float iconWidth = icon->getBoundingBox().size.width;
    icon->setPosition(iconWidth * 0.9f, middle.y);
    label->setPositionX(middle.x + iconWidth / 4);
    addChild(icon);
  }
  addChild(label);
}
