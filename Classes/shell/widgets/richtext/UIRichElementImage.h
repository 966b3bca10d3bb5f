#pragma once

#include <string>

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "engine/core/Geometry.h"

namespace bubbles_gui {

/// A picture file. In rows it comes after a gap of the size `spacer`; on a single line it lies at `position`.
class UIRichElementImage : public UIRichElement {
 public:
  static UIRichElementImage* create(std::uint8_t opacity, std::string file, engine::Vec2 scale,
                                    engine::Size spacer, engine::Vec2 position);
  UIRichElementImage(std::uint8_t opacity, std::string file, engine::Vec2 scale, engine::Size spacer,
                     engine::Vec2 position);

  void addTo(UIRichTextRenderer& renderer) const override;

 private:
  std::string file;
  engine::Vec2 scale;
  engine::Size spacer;
  engine::Vec2 position;
};

}  // namespace bubbles_gui
