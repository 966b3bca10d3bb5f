#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How much of the spare room lies to the left of a text, or above it.
constexpr float getLeadingShare(TextAlign align) {
  return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}
constexpr float getLeadingShare(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

/// What laying out needs to know of a font, in the font's own units.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float getLineHeight() const = 0;
  virtual float getAdvance(char32_t character) const = 0;
  virtual float getKerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
};

/// The places of a text's characters. y is up and the top-left corner is the origin, so lines lie below it.
struct TextLayout {
  struct Glyph {
    char32_t character;
    Vec2 pen;  ///< At the top of its line.
  };

  /// Wraps between words at `maxWidth` (never, if that is 0), and aligns each line within the widest.
  /// Bytes that are not UTF-8 become the replacement character.
  static TextLayout make(std::string_view text, const FontMetrics& font, float maxWidth, TextAlign align);

  std::vector<Glyph> glyphs;
  Size size;
  bool splitsWord = false;  ///< A word was too long for a line of its own.
};

}  // namespace engine
