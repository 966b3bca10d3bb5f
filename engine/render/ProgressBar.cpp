/*
 * Draws the share of a sprite's picture that a percentage uncovers. getFilledRect() finds that
 * share in the bar's own space, and draw() cuts the texture to match, so the picture is uncovered
 * and not squeezed. Size, colour and opacity are taken from the sprite once, at construction.
 */
#include "engine/render/ProgressBar.h"

#include <algorithm>

#include "engine/render/PictureCut.h"
#include "engine/render/Renderer.h"

namespace engine {

ProgressBar* ProgressBar::create(Sprite* sprite) {
  return makeAutoreleased<ProgressBar>(sprite ? sprite : Sprite::create());
}

ProgressBar::ProgressBar(Sprite* sprite) : sprite_(sprite) {
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(sprite->getContentSize());
  setColor(sprite->getColor());
  setOpacity(sprite->getOpacity());
}

void ProgressBar::setPercentage(float percentage) {
  percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

Rect ProgressBar::getFilledRect() const {
  const float filled = percentage_ / 100;
  const Vec2 share(mix(1.0f, filled, changeRate_.x), mix(1.0f, filled, changeRate_.y));
  const Size size = getContentSize();
  // At 25 %, a width of 200 with a midpoint of 0.5 and a rate of 1 gives a part 50 wide that
  // starts at 75.
  return {size.at(midpoint_.x * (1 - share.x), midpoint_.y * (1 - share.y)),
          {size.width * share.x, size.height * share.y}};
}

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld) {
  const PictureCut whole{sprite_->getTextureRect(), sprite_->getPictureRect()};
  // limitedToTarget() divides by the size of the target, so an empty one must stop here.
  if (!sprite_->getTexture() || !hasArea(whole.target)) return;
  const PictureCut filled = whole.limitedToTarget(getFilledRect());
  renderer.drawPicture(*sprite_->getTexture(), filled.source, filled.target, toWorld, getColor(),
                       sprite_->getBlendMode());
}

}  // namespace engine
