/*
 * Shows the coin balance on a bar parked left of the window. `create` scales the bar before
 * placing it, because `getPlace` works from the scaled size. `slideIn` and `slideOut` then move it
 * between its two places, and `keepClear` fits a popup beneath the place in view.
 */
#include "Classes/shell/widgets/CoinBar.h"

#include <algorithm>

#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr int kZOrder = 1000;
constexpr int kLabelTag = 4312;
constexpr float kSlideSeconds = 0.2f;
constexpr float kInView = 1;
constexpr float kOutOfView = -1;

}  // namespace

CoinBar* CoinBar::create(Node* parent, int tag) {
  auto* bar = makeAutoreleased<CoinBar>();
  bar->initWithFile("mapui_wood_bg.png");
  bar->scaleToWidth(parent->getBoundingBox().size.width * 0.2f);
  bar->setPosition(bar->getPlace(kOutOfView));
  bar->addIconAndLabel();
  parent->addChild(bar, kZOrder, tag);
  return bar;
}

CoinBar* CoinBar::find(const Node* parent, int tag) {
  // The cast also gives null when no child has the tag or when the child is of another type.
  return parent ? dynamic_cast<CoinBar*>(parent->getChildByTag(tag)) : nullptr;
}

void CoinBar::addIconAndLabel() {
  const Size size = getContentSize();
  Sprite* icon = Sprite::create("mapui_coin.png");
  icon->scaleToHeight(size.height * 1.1f);
  icon->setPosition(size.at(0.1f, 0.5f));
  addChild(icon);

  label = BitmapLabel::create("", "title_font-export.fnt");
  label->setPosition(size.at(0.55f, 0.5f));
  addChild(label, 2, kLabelTag);
  setCount(Wallet::getInstance()->GetCoinsCount());
}

void CoinBar::setCount(int coins) {
  const Size room = getContentSize();
  label->setString(std::to_string(coins));
  // The height comes first on each call, so a short number after a long one is not left at the
  // reduced size.
  label->scaleToHeight(room.height * 0.7f);
  // A long number gets smaller, where it would run under the coin.
  if (const float width = room.width * 0.55f; label->getBoundingBox().size.width > width)
    label->scaleToWidth(width);
}

void CoinBar::keepClear(const BasePopUp& popup) const {
  Node* layout = popup.GetRoot();
  const Size barSize = getBoundingBox().size;
  // The bar is measured at its place in view, not where it is now, so a popup can be fitted before
  // the slide.
  const Rect bar(getPlace(kInView) - barSize.center(), barSize);
  const Rect box = layout->getBoundingBox();
  if (!bar.intersects({box.origin + popup.GetCentrePosition(), box.size})) return;

  // With the bar's lower edge at 460, a layout 500 high shrinks to 460. Its middle then belongs at
  // 230, which is -70 relative to a popup centred at 300.
  const float height = std::min(box.size.height, bar.minY());
  layout->scaleToHeight(height);
  layout->setPositionY(bar.minY() - height / 2 - popup.GetCentrePosition().y);
}

void CoinBar::slideIn() {
  setCount(Wallet::getInstance()->GetCoinsCount());
  runAction(act::moveTo(kSlideSeconds, getPlace(kInView)));
}

void CoinBar::slideOut() {
  runAction(act::moveTo(kSlideSeconds, getPlace(kOutOfView)));
}

Vec2 CoinBar::getPlace(float side) const {
  // A bar 100 wide has its middle at 80 in view, spanning 30 to 130, and at -80 out of view,
  // spanning -130 to -30.
  const Size box = getBoundingBox().size;
  return {side * 0.8f * box.width, visibleSize().height - 3 * box.height};
}
