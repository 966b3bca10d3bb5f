#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

struct _TTF_Font;

namespace engine {

/// A font file, measured once at one large size so that a text wraps alike at every scale. Letters are turned
/// into small white textures only when drawn, and kept.
class TrueTypeFont : public FontMetrics {
 public:
  /// The font size that the metrics are for.
  static constexpr int kUnitsPerEm = 1000;

  struct Glyph {
    RefPtr<Texture> texture;
    Rect place;  ///< In font units, from the pen at the top of the line.
  };

  /// Loaded once and kept for the run. Null, and logged, for a missing or damaged file.
  static TrueTypeFont* load(const std::string& file);
  explicit TrueTypeFont(std::string bytes);

  float getLineHeight() const override;
  float getAdvance(char32_t character) const override;
  float getKerning(char32_t left, char32_t right) const override;

  /// A letter with enough pixels for an em of `pixelsPerEm` on screen, thickened by `rim` font units all
  /// round.
  const Glyph& getGlyph(char32_t character, float pixelsPerEm, float rim);

 private:
  using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  Face openFace() const;
  Glyph rasterise(char32_t character, int pixelsPerEm, int rimPixels);

  std::string bytes_;  ///< The faces read from it for as long as they live.
  Face measuringFace_;
  Face drawingFace_;
  mutable std::unordered_map<char32_t, float> advances_;
  mutable std::map<std::pair<char32_t, char32_t>, float> kernings_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace engine
