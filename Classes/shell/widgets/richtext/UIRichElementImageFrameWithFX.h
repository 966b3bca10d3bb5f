#pragma once

#include "Classes/shell/widgets/richtext/UIRichElementImageFrame.h"
#include "engine/particles/ParticleSystem.h"

namespace bubbles_gui {

/// A sprite frame with particles and a sprite on it, and an animation that it repeats.
class UIRichElementImageFrameWithFX : public UIRichElementImageFrame {
 public:
  /// Each may be left out. The element keeps the two nodes, and moves them to the sprite of each new layout.
  struct Effect {
    engine::RefPtr<engine::ParticleSystem> particles{};
    engine::RefPtr<engine::Sprite> sprite{};
    std::function<engine::ActionPtr()> makeAnimation{};
  };

  static UIRichElementImageFrameWithFX* create(std::uint8_t opacity, Frame frame, Effect effect);
  UIRichElementImageFrameWithFX(std::uint8_t opacity, Frame frame, Effect effect)
      : UIRichElementImageFrame(opacity, std::move(frame), Type::ImageFrameWithFX),
        effect(std::move(effect)) {}

 protected:
  void decorate(engine::Sprite& sprite, engine::Size room, bool wraps) const override;

 private:
  Effect effect;
};

}  // namespace bubbles_gui
