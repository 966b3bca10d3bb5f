#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

class TextLabel;

/// A text in a TrueType font.
class LayoutLabel : public TextWidget {
 public:
  static constexpr const char* kDefaultFont = "fonts/default.ttf";
  static constexpr float kDefaultFontSize = 32;

  static LayoutLabel* create();
  LayoutLabel();

  void setFontFile(const std::string& file);
  void setFontSize(float size);
  float getFontSize() const;
  void setOutline(Color color, float width);
  void setShadow(Color color, Vec2 offset);
  /// What a text does within a given size: break its lines, and get smaller. Both are on at first.
  void setFitting(bool wrap, bool shrink);

 protected:
  float fitInto(Size box) override;
  Widget* createBlank() const override { return create(); }
  void copySpecialProperties(const Widget& source) override;

 private:
  TextLabel* getTextLabel() const;

  bool wrap_ = true;
  bool shrink_ = true;
};

}  // namespace engine
