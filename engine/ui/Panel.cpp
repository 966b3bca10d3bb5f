/*
 * Paints a fill and can clip what is drawn, by wrapping the whole base class visit in a pushed
 * clip that is popped right after it.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel* Panel::create() {
  return makeAutoreleased<Panel>();
}

void Panel::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (clipping_) renderer.pushClip(Rect({}, getContentSize()), parentToWorld * getTransformToParent());
  Widget::visit(renderer, parentToWorld);
  if (clipping_) renderer.popClip();
}

void Panel::draw(Renderer& renderer, const Affine& toWorld) {
  // The two alphas multiply: a fill alpha of 128 at an opacity of 128 gives about 64.
  const std::uint8_t alpha = toChannel(fill_.a * getOpacity() / 255.0f);
  if (alpha > 0) renderer.fillRect(Rect({}, getContentSize()), toWorld, fill_.withAlpha(alpha));
}

void Panel::copySpecialProperties(const Widget& source) {
  const auto& panel = static_cast<const Panel&>(source);
  fill_ = panel.fill_;
  clipping_ = panel.clipping_;
}

}  // namespace engine
