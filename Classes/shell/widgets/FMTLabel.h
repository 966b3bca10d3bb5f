#pragma once

#include <string>

#include "engine/text/Label.h"

/// One text in the tutorial font, centred on the node's position.
class FMTLabel : public engine::Node {
 public:
  static FMTLabel* create() { return engine::makeAutoreleased<FMTLabel>(); }

  void SetText(const std::string& text);

 private:
  /// Null until the first text.
  engine::RefPtr<engine::Label> label;
};
