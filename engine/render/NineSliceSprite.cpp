/*
 * Draws a picture in nine slices, so that its borders keep their size while the rest stretches.
 * cut() divides each side of the picture and of the content size into three, and draw() pairs the
 * slices, moves them to their place in the texture and trims them to the pixels stored there.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/PictureCut.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using Cuts = std::array<float, 4>;

/// The ends of the three slices of a side; borders that do not fit shrink alike.
Cuts cut(float length, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // Borders of 30 and 10 on a length of 20 are halved, which gives the cuts 0, 15, 15 and 20: the
  // middle vanishes and nothing overlaps. The second test avoids dividing by zero when the length
  // is negative.
  const float squeeze = borders > length && borders > 0 ? length / borders : 1;
  return {0, firstBorder * squeeze, length - lastBorder * squeeze, length};
}

Rect getSlice(const Cuts& xs, const Cuts& ys, int column, int row) {
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Insets& insets) {
  return createWithSpriteFrame(SpriteFrame::create(file), insets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Insets& insets) {
  return makeAutoreleased<NineSliceSprite>(frame, insets);
}

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, const Insets& insets) : frame_(frame), insets_(insets) {
  setAnchorPoint({0.5f, 0.5f});
  if (frame) setContentSize(frame->getFullSize());
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!frame_ || !frame_->getTexture()) return;
  const Rect& stored = frame_->getRect();
  const Size full = frame_->getFullSize(), size = getContentSize();
  // Where the picture's top-left corner would lie in the texture, had it not been trimmed.
  const Vec2 corner(stored.minX() - frame_->getPictureRect().minX(),
                    stored.maxY() + frame_->getPictureRect().minY() - full.height);
  const Cuts sourceXs = cut(full.width, insets_.left, insets_.right);
  const Cuts sourceYs = cut(full.height, insets_.top, insets_.bottom);
  const Cuts targetXs = cut(size.width, insets_.left * borderScale_, insets_.right * borderScale_);
  // The target's y runs up, so its bottom border comes first, and the source's row 0 goes with the
  // target's row 2.
  const Cuts targetYs = cut(size.height, insets_.bottom * borderScale_, insets_.top * borderScale_);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PictureCut slice{getSlice(sourceXs, sourceYs, column, row),
                       getSlice(targetXs, targetYs, column, 2 - row)};
      // limitedToSource() divides by the size of the source, so an empty slice must not reach it.
      if (!hasArea(slice.source)) continue;
      slice.source.origin += corner;
      // The target shrinks along with the source, so trimmed margins stay blank. A slice with
      // nothing left is dropped by drawPicture().
      slice = slice.limitedToSource(stored);
      renderer.drawPicture(*frame_->getTexture(), slice.source, slice.target, toWorld, getColor());
    }
  }
}

}  // namespace engine
