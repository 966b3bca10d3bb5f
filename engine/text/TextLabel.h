#pragma once

#include <string>

#include "engine/text/Label.h"

namespace engine {

class TrueTypeFont;

/// A label in a TrueType font, white until it is given a colour, and sharp at any scale.
class TextLabel : public Label {
 public:
  /// Never null: a missing or damaged font is logged and gives a label that shows nothing.
  static TextLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                           Size dimensions = {}, TextAlign align = TextAlign::Left,
                           VerticalAlign verticalAlign = VerticalAlign::Top);

  void setFontFile(const std::string& fontFile);
  const std::string& getFontFile() const { return fontFile_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }

  /// A rim of `width` points around the letters; 0 for none. Neither rim nor shadow adds to the content size.
  void setOutline(Color color, float width);
  Color getOutlineColor() const { return outlineColor_; }
  float getOutlineWidth() const { return outlineWidth_; }
  /// A transparent colour for none.
  void setShadow(Color color, Vec2 offset);
  Color getShadowColor() const { return shadowColor_; }
  Vec2 getShadowOffset() const { return shadowOffset_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  const FontMetrics* getMetrics() const override;
  float getFontScale() const override;

 private:
  void drawPass(Renderer& renderer, const Affine& toWorld, float outlineWidth, Color color) const;

  std::string fontFile_;
  TrueTypeFont* font_ = nullptr;  ///< Fonts stay loaded for the whole run.
  float fontSize_ = 0;
  Color outlineColor_{0, 0, 0, 0};
  float outlineWidth_ = 0;
  Color shadowColor_{0, 0, 0, 0};
  Vec2 shadowOffset_;
};

}  // namespace engine
