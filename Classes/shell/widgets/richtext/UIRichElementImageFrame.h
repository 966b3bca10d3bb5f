#pragma once

#include <string>

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "engine/render/Sprite.h"

namespace bubbles_gui {

/// A loaded sprite frame.
class UIRichElementImageFrame : public UIRichElement {
 public:
  struct Frame {
    std::string name;
    engine::Vec2 scale{1, 1};
    /// The height that it claims in its row; 0 for its own.
    int rowHeight = 0;
    /// Its place on a single line.
    engine::Vec2 position{};
  };

  static UIRichElementImageFrame* create(std::uint8_t opacity, Frame frame);
  UIRichElementImageFrame(std::uint8_t opacity, Frame frame, Type type = Type::ImageFrame)
      : UIRichElement(type, opacity), frame(std::move(frame)) {}

  void addTo(UIRichTextRenderer& renderer) const override;

 protected:
  /// Adds what a subclass puts on the frame's sprite, which claims `room` in its row.
  virtual void decorate(engine::Sprite& /*sprite*/, engine::Size /*room*/, bool /*wraps*/) const {}

 private:
  Frame frame;
};

}  // namespace bubbles_gui
