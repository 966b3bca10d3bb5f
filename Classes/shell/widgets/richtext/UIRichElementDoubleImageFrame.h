/*
 * Extends the single-frame element through its `decorate` hook alone, so measuring and handing
 * over stay with the base class.
 */
#pragma once

#include "Classes/shell/widgets/richtext/UIRichElementImageFrame.h"

namespace bubbles_gui {

/// A sprite frame with a second one on its bottom-left corner.
class UIRichElementDoubleImageFrame : public UIRichElementImageFrame {
 public:
  // By default the overlay is unturned and unscaled, with its own bottom-left corner on the
  // sprite's.
  struct Overlay {
    std::string name;
    float rotation = 0;
    float scale = 1;
    engine::Vec2 anchor{};
  };

  static UIRichElementDoubleImageFrame* create(std::uint8_t opacity, Frame frame, Overlay overlay);
  UIRichElementDoubleImageFrame(std::uint8_t opacity, Frame frame, Overlay overlay)
      : UIRichElementImageFrame(opacity, std::move(frame), Type::DoubleImageFrame),
        overlay(std::move(overlay)) {}

 protected:
  // Ignores `room` and `wraps`: the overlay looks the same in rows and on a single line.
  void decorate(engine::Sprite& sprite, engine::Size room, bool wraps) const override;

 private:
  Overlay overlay;
};

}  // namespace bubbles_gui
