/*
 * Measures and draws the letters of a font file with SDL_ttf. load() keeps one font per file, and
 * each font opens its bytes twice: one face stays at the large measuring size, while the other
 * changes size and outline for the letters it draws. Advances, kernings and finished textures are
 * cached on first use. getGlyph() rounds the wanted size to one of a few, and rasterise() gives
 * the result its place in font units.
 */
#include "engine/text/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "engine/core/FileUtils.h"
#include "engine/render/SdlSurface.h"

namespace engine {

namespace {

// Few enough that a label that grows or pulses reuses its letters, and close enough that they stay sharp.
constexpr std::array kRasterSizes{18, 24, 32, 44, 60, 84, 120, 170, 240};
// Clear pixels around a letter, which its filtered edge fades into.
constexpr int kMargin = 2;
constexpr SDL_Color kInk{255, 255, 255, 255};

int chooseRasterSize(float pixelsPerEm) {
  // Takes the next size up, so 50 gives 60; leaving the last out of the search makes it the answer
  // for anything larger.
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixelsPerEm);
}

/// Adds a rendered letter's coverage to `canvas`, with its top-left corner at (left, top).
void stamp(Image& canvas, const Image& letter, int left, int top) {
  for (int y = std::max(0, -top); y < std::min(letter.getHeight(), canvas.getHeight() - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(letter.getWidth(), canvas.getWidth() - left); ++x) {
      Color& pixel = canvas.at(left + x, top + y);
      pixel.a = std::max(pixel.a, letter.at(x, y).a);
    }
  }
}

}  // namespace

TrueTypeFont* TrueTypeFont::load(const std::string& file) {
  static std::map<std::string, std::unique_ptr<TrueTypeFont>> fonts;
  // The empty entry goes in before the file is read, so a file that failed is neither read nor
  // logged again.
  const auto [entry, isNew] = fonts.try_emplace(file);
  if (!isNew) return entry->second.get();
  auto bytes = FileUtils::getInstance()->readAsset(file);
  if (!bytes) return nullptr;
  auto font = std::make_unique<TrueTypeFont>(std::move(*bytes));
  if (font->measuringFace_ && font->drawingFace_) {
    entry->second = std::move(font);
  } else {
    FileUtils::getInstance()->reportDamaged(file);
  }
  return entry->second.get();
}

// openFace() reads bytes_, which must therefore be declared before the faces; they are also closed
// before it is freed.
TrueTypeFont::TrueTypeFont(std::string bytes)
    : bytes_(std::move(bytes)), measuringFace_(openFace()), drawingFace_(openFace()) {}

TrueTypeFont::Face TrueTypeFont::openFace() const {
  if (!TTF_WasInit()) TTF_Init();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  Face face(TTF_OpenFontRW(stream, SDL_TRUE, kUnitsPerEm), TTF_CloseFont);
  // Hinting fits letters to the pixels of one size, and these are scaled freely.
  if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

float TrueTypeFont::getLineHeight() const {
  return TTF_FontHeight(measuringFace_.get());
}

float TrueTypeFont::getAdvance(char32_t character) const {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (int advance = 0; isNew) {
    TTF_GlyphMetrics32(measuringFace_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = advance;
  }
  return entry->second;
}

float TrueTypeFont::getKerning(char32_t left, char32_t right) const {
  const auto [entry, isNew] = kernings_.try_emplace({left, right});
  if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(measuringFace_.get(), left, right);
  return entry->second;
}

const TrueTypeFont::Glyph& TrueTypeFont::getGlyph(char32_t character, float pixelsPerEm, float rim) {
  const int size = chooseRasterSize(pixelsPerEm);
  // A rim of 100 units at size 44 is 4.4 pixels, rounded to 4. At least 1, so that a thin rim does
  // not vanish.
  const int rimPixels = rim > 0 ? std::clamp<int>(std::lround(rim * size / kUnitsPerEm), 1, size) : 0;
  const auto [entry, isNew] = glyphs_.try_emplace({character, size, rimPixels});
  if (isNew) entry->second = rasterise(character, size, rimPixels);
  return entry->second;
}

TrueTypeFont::Glyph TrueTypeFont::rasterise(char32_t character, int pixelsPerEm, int rimPixels) {
  TTF_Font* face = drawingFace_.get();
  TTF_SetFontSize(face, pixelsPerEm);
  // A rimmed letter drawn before leaves its outline set on the face, but the box below is that of
  // the plain letter.
  TTF_SetFontOutline(face, 0);
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, nullptr);
  if (maxX <= minX || maxY <= minY) return {};

  // A rendered letter is as high as its line and starts at the pen, unless its ink reaches beyond those.
  const int inkLeft = std::max(minX, 0), inkTop = std::max(TTF_FontAscent(face) - maxY, 0);
  const int border = rimPixels + kMargin;
  Image canvas(maxX - minX + 2 * border, maxY - minY + 2 * border, kWhite.withAlpha(0));
  const auto render = [&](int outline) {
    TTF_SetFontOutline(face, outline);
    const auto letter = toImage(SdlSurface(TTF_RenderGlyph32_Blended(face, character, kInk)));
    // An outlined picture is larger by the outline on each side, so it starts that much further
    // out: with a rim of 4 the letter goes at 6 and its outline at 2, less the ink's own offset.
    if (letter) stamp(canvas, *letter, border - outline - inkLeft, border - outline - inkTop);
  };
  render(0);
  if (rimPixels > 0) render(rimPixels);

  const float unit = static_cast<float>(kUnitsPerEm) / pixelsPerEm;
  const Vec2 baseline(0, -TTF_FontAscent(measuringFace_.get()));
  // From pixels to font units: at size 32 one pixel is 31.25. This must come before the canvas is
  // moved from.
  const Rect place(baseline + Vec2(minX - border, minY - border) * unit, canvas.getSize() * unit);
  return {Texture::createWithImage(std::move(canvas)), place};
}

}  // namespace engine
