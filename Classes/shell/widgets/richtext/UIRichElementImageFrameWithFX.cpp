/*
 * Dresses a picture in a rich text with optional particles, an optional sprite and an endlessly
 * repeated animation. The element holds the effect nodes itself, so `decorate` can attach the same
 * ones to whichever frame sprite it is handed. Wrapped rows and the single line use different
 * sizes and places.
 */
#include "Classes/shell/widgets/richtext/UIRichElementImageFrameWithFX.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace bubbles_gui {

namespace {

/// In widths of the frame.
struct ParticleSizes {
  float start;
  float end;
  float radius;
};

constexpr ParticleSizes kSizesInRows{0.2f, 0.2f, 0.3f};
constexpr ParticleSizes kSizesOnOneLine{0.7f, 0.8f, 0.9f};
/// Frames of this width are drawn at twice the usual resolution.
constexpr float kFineFrameWidth = 160;

void resize(ParticleDesign& design, const ParticleSizes& sizes, float frameWidth) {
  design.startSize.mean = sizes.start * frameWidth;
  design.endSize.mean = sizes.end * frameWidth;
  if (design.mode == EmitterMode::Radius)
    design.startRadius.mean = design.endRadius.mean = sizes.radius * frameWidth;
}

}  // namespace

UIRichElementImageFrameWithFX* UIRichElementImageFrameWithFX::create(std::uint8_t opacity, Frame frame,
                                                                     Effect effect) {
  return makeAutoreleased<UIRichElementImageFrameWithFX>(opacity, std::move(frame), std::move(effect));
}

void UIRichElementImageFrameWithFX::decorate(Sprite& sprite, Size room, bool wraps) const {
  const Size effectBox = effect.sprite ? effect.sprite->getBoundingBox().size : Size();
  // On one line the place depends on the effect sprite's box: one of 30 by 60 gives (10, 20) + (4,
  // 4) = (14, 24).
  const Vec2 place = wraps ? Vec2(room.height, room.height) : effectBox.at(1, 1) / 3 + Vec2(4, 4);
  if (effect.particles) {
    const bool isFine = !wraps && sprite.getContentSize().width == kFineFrameWidth;
    // Sizes are computed from the room, not from their former values, so repeated layouts don't
    // make them grow. On one line, a room 80 wide with a fine frame gives a start size of 0.7 * 80
    // * 2 = 112.
    resize(effect.particles->design(), wraps ? kSizesInRows : kSizesOnOneLine, room.width * (isFine ? 2 : 1));
    effect.particles->resetSystem();
  }
  for (Node* node : std::initializer_list<Node*>{effect.particles, effect.sprite}) {
    if (node) node->setPosition(place);
    sprite.addChild(node);
  }
  if (effect.makeAnimation) sprite.runAction(act::forever(effect.makeAnimation()));
}

}  // namespace bubbles_gui
