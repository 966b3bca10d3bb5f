#pragma once

#include <memory>
#include <string>

#include "engine/text/Label.h"

namespace engine {

class BitmapFont;

/// A label whose letters are cut from a picture. Characters that the font lacks are left out.
class BitmapLabel : public Label {
 public:
  /// In a .fnt font (docs/formats.md), wrapped at `width` unless that is 0. Never null: a missing or damaged
  /// font is logged and gives a label that shows nothing.
  static BitmapLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                             TextAlign align = TextAlign::Left);

  void setFontFile(const std::string& fontFile);

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  void setFont(std::shared_ptr<const BitmapFont> font);
  const FontMetrics* getMetrics() const override;

 private:
  std::shared_ptr<const BitmapFont> font_;
};

}  // namespace engine
