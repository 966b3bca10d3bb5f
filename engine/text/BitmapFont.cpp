/*
 * Builds fonts whose glyphs are rectangles of one texture, either from a text description or from
 * a strip of equal cells. `load` passes the description line by line to `readLine`, which fills in
 * the line height, the texture and the glyph and kerning tables, and it shares the finished font
 * between callers. `fromStrip` works out the same glyph data from the cell size, and makes a new
 * font on each call.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// The value of `key=value` or `key="value"` in a line; empty when it is not there.
std::string_view findField(std::string_view line, const std::string& key) {
  // The space in front keeps `id` from matching the end of a longer name, as in `grid=`.
  const std::string opening = " " + key + "=";
  const size_t at = line.find(opening);
  if (at == line.npos) return {};
  line.remove_prefix(at + opening.size());
  // Stopping at a carriage return lets files with Windows line ends work. Only a quoted value can
  // contain spaces.
  if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \r"));
  line.remove_prefix(1);
  return line.substr(0, line.find('"'));
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
  // The entry goes in as null before anything is read, so a font that failed is remembered too,
  // and is neither read nor reported again.
  const auto [entry, isNew] = fonts.try_emplace(file);
  if (!isNew) return entry->second;
  const auto text = FileUtils::getInstance()->readAsset(file);
  if (!text) return nullptr;
  auto font = std::make_shared<BitmapFont>();
  for (std::string_view line : split(*text, '\n')) font->readLine(line, file);
  if (font->texture_ && font->lineHeight_ > 0) {
    entry->second = std::move(font);
  } else {
    FileUtils::getInstance()->reportDamaged(file);
  }
  return entry->second;
}

void BitmapFont::readLine(std::string_view line, const std::string& file) {
  // A number that is missing or cannot be parsed counts as 0.
  const auto number = [line](const char* key) { return parseInt(findField(line, key)).value_or(0); };
  // The space that ends each tag matters: `char ` must not match a `chars count=` line.
  if (line.starts_with("common ")) {
    lineHeight_ = number("lineHeight");
  } else if (line.starts_with("page ")) {
    const std::string picture =
        FileUtils::getInstance()->findBeside(file, std::string(findField(line, "file")));
    // With several `page` lines the last one wins, as a font holds a single texture.
    texture_ = TextureCache::getInstance()->addImage(picture);
  } else if (line.starts_with("char ")) {
    const Rect source(number("x"), number("y"), number("width"), number("height"));
    // The file counts `yoffset` down from the top of the line, while y points up here, and the
    // offset leads to the lower edge: a glyph 20 high with a `yoffset` of 5 gets -25.
    const Vec2 offset(number("xoffset"), -source.size.height - number("yoffset"));
    glyphs_[number("id")] = {source, offset, static_cast<float>(number("xadvance"))};
  } else if (line.starts_with("kerning ")) {
    kernings_[{number("first"), number("second")}] = number("amount");
  }
}

std::shared_ptr<const BitmapFont> BitmapFont::fromStrip(const std::string& file, Size cellSize,
                                                        char32_t first) {
  auto font = std::make_shared<BitmapFont>();
  font->texture_ = TextureCache::getInstance()->addImage(file);
  // The negated comparison also turns away NaN, and a width of 0 never reaches the division below.
  if (!font->texture_ || !(cellSize.width >= 1)) return nullptr;
  font->lineHeight_ = cellSize.height;
  // Rounding down drops a partial cell at the end: a strip 100 wide with cells of 16 gives 6
  // glyphs.
  const int cells = static_cast<int>(font->texture_->getContentSize().width / cellSize.width);
  for (int i = 0; i < cells; ++i) {
    // Equals a `char` line with both offsets 0 and an advance of the full cell width.
    font->glyphs_[first + i] = {{{i * cellSize.width, 0}, cellSize}, {0, -cellSize.height}, cellSize.width};
  }
  return font;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

// A character without a glyph takes up no room.
float BitmapFont::getAdvance(char32_t character) const {
  const Glyph* glyph = findGlyph(character);
  return glyph ? glyph->advance : 0;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const {
  // The order of the pair matters: kerning for A before V says nothing about V before A.
  const auto found = kernings_.find({left, right});
  return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
