/*
 * Builds a sprite from a named frame, lets subclasses add to it, and passes it to the renderer.
 */
#include "Classes/shell/widgets/richtext/UIRichElementImageFrame.h"

#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"

using namespace engine;

namespace bubbles_gui {

UIRichElementImageFrame* UIRichElementImageFrame::create(std::uint8_t opacity, Frame frame) {
  return makeAutoreleased<UIRichElementImageFrame>(opacity, std::move(frame));
}

void UIRichElementImageFrame::addTo(UIRichTextRenderer& renderer) const {
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame.name);
  sprite->setScale(frame.scale.x, frame.scale.y);
  sprite->setPosition(frame.position);
  Size room = sprite->getBoundingBox().size;
  // Changes the room, not the picture: 60 by 80 with a `rowHeight` of 50 claims 60 by 50.
  if (frame.rowHeight > 0) room.height = static_cast<float>(frame.rowHeight);
  // Runs after measuring, so what a subclass adds claims no extra room.
  decorate(*sprite, room, renderer.wraps());
  renderer.handleCustomRenderer(sprite, room, getOpacity());
}

}  // namespace bubbles_gui
