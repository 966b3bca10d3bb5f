#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

/// A text in a bitmap font, scaled to fill a given size.
class LayoutBitmapLabel : public TextWidget {
 public:
  static LayoutBitmapLabel* create(const std::string& fontFile);
  explicit LayoutBitmapLabel(const std::string& fontFile);

 protected:
  Widget* createBlank() const override { return create(fontFile_); }

 private:
  std::string fontFile_;
};

}  // namespace engine
