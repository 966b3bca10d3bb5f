#pragma once

#include <string>

#include "engine/text/BitmapLabel.h"

namespace engine {

/// A label cut from a strip of equal cells that hold consecutive characters, as a rule the digits.
class DigitLabel : public BitmapLabel {
 public:
  static DigitLabel* create(const std::string& text, const std::string& stripFile, Size cellSize,
                            char firstCharacter = '0');

  void setStrip(const std::string& stripFile, Size cellSize, char firstCharacter);
};

}  // namespace engine
