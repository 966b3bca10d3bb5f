#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

/// A text cut from a strip of equal cells, scaled to fill a given size.
class LayoutAtlasLabel : public TextWidget {
 public:
  struct Strip {
    std::string file;
    Size cellSize;
    char firstCharacter = '0';
  };

  static LayoutAtlasLabel* create(const Strip& strip);
  explicit LayoutAtlasLabel(const Strip& strip);

 protected:
  Widget* createBlank() const override { return create(strip_); }

 private:
  Strip strip_;
};

}  // namespace engine
