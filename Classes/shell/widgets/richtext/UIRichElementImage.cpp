/*
 * Turns a picture file into one or two pieces for the renderer: in rows an optional gap, then the
 * picture itself.
 */
#include "Classes/shell/widgets/richtext/UIRichElementImage.h"

#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace bubbles_gui {

UIRichElementImage* UIRichElementImage::create(std::uint8_t opacity, std::string file, Vec2 scale,
                                               Size spacer, Vec2 position) {
  return makeAutoreleased<UIRichElementImage>(opacity, std::move(file), scale, spacer, position);
}

UIRichElementImage::UIRichElementImage(std::uint8_t opacity, std::string file, Vec2 scale, Size spacer,
                                       Vec2 position)
    : UIRichElement(Type::Image, opacity),
      file(std::move(file)),
      scale(scale),
      spacer(spacer),
      position(position) {}

void UIRichElementImage::addTo(UIRichTextRenderer& renderer) const {
  // The gap is an empty node that just takes up room. One positive side is enough, so a spacer of
  // 0 by 30 still goes in.
  if (renderer.wraps() && (spacer.width > 0 || spacer.height > 0))
    renderer.handleCustomRenderer(Node::create(), spacer, getOpacity());
  Sprite* sprite = Sprite::create(file);
  sprite->setScale(scale.x, scale.y);
  sprite->setPosition(position);
  // The room is the scaled size: a picture of 40 by 20 with a scale of (0.5, 2) takes 20 by 40.
  renderer.handleCustomRenderer(sprite, sprite->getBoundingBox().size, getOpacity());
}

}  // namespace bubbles_gui
