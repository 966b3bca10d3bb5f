#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Letters that are rectangles of one picture, which the font keeps loaded. Its unit is the pixel.
class BitmapFont : public FontMetrics {
 public:
  struct Glyph {
    Rect source;
    Vec2 offset;  ///< Of its bottom-left corner, from the pen at the top of the line.
    float advance = 0;
  };

  /// A .fnt file, read once and kept for the run. Null, and logged, when it is missing or damaged.
  static std::shared_ptr<const BitmapFont> load(const std::string& file);
  /// A picture of equal cells for consecutive characters. Null, and logged, when it is missing.
  static std::shared_ptr<const BitmapFont> fromStrip(const std::string& file, Size cellSize, char32_t first);

  Texture& getTexture() const { return *texture_; }
  /// Null for a character that the font lacks.
  const Glyph* findGlyph(char32_t character) const;

  float getLineHeight() const override { return lineHeight_; }
  float getAdvance(char32_t character) const override;
  float getKerning(char32_t left, char32_t right) const override;

 private:
  void readLine(std::string_view line, const std::string& file);

  RefPtr<Texture> texture_;
  float lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
