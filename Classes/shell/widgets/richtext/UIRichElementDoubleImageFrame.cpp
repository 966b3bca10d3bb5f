/*
 * Adds a second sprite to the one that the base class builds.
 */
#include "Classes/shell/widgets/richtext/UIRichElementDoubleImageFrame.h"

using namespace engine;

namespace bubbles_gui {

UIRichElementDoubleImageFrame* UIRichElementDoubleImageFrame::create(std::uint8_t opacity, Frame frame,
                                                                     Overlay overlay) {
  return makeAutoreleased<UIRichElementDoubleImageFrame>(opacity, std::move(frame), std::move(overlay));
}

// No position is set, so the overlay's anchor point lies on the sprite's corner. As a child it
// takes on the sprite's scale too: 0.5 on a sprite scaled by 2 appears at 1.
void UIRichElementDoubleImageFrame::decorate(Sprite& sprite, Size, bool) const {
  Sprite* onTop = Sprite::createWithSpriteFrameName(overlay.name);
  onTop->setScale(overlay.scale);
  onTop->setAnchorPoint(overlay.anchor);
  onTop->setRotation(overlay.rotation);
  sprite.addChild(onTop);
}

}  // namespace bubbles_gui
