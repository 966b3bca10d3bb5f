#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace bubbles_gui {

class UIRichTextRenderer;

/// One piece of a rich text. It makes its nodes anew for every layout.
class UIRichElement : public engine::Ref {
 public:
  enum class Type { Text, Image, ImageFrame, DoubleImageFrame, ImageFrameWithFX, NewLine, CustomNode };

  Type getType() const { return type; }
  std::uint8_t getOpacity() const { return opacity; }

  virtual void addTo(UIRichTextRenderer& renderer) const = 0;

 protected:
  UIRichElement(Type type, std::uint8_t opacity) : type(type), opacity(opacity) {}

 private:
  Type type;
  std::uint8_t opacity;
};

}  // namespace bubbles_gui
