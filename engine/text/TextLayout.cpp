/*
 * Turns UTF-8 text into lines and pen positions. make() splits it at newlines, decodes each
 * paragraph, wraps it by measured width, then aligns the lines against the widest one. Measuring,
 * wrapping and placing share getStep(), so that they agree on kerning.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Format.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = U'\ufffd';
constexpr char32_t kLastCodePoint = 0x10ffff;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length. For C3 A9 that is 2: C3 keeps its low
  // bits, 3, and 3 << 6 | 0x29 is 0xE9, an e with an acute accent.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text, to be read as the start of the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character <= kLastCodePoint ? character : kReplacement;
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    // Control characters below the space are dropped, such as the '\r' of a Windows line end.
    if (const char32_t character = takeCharacter(text); character >= U' ') characters += character;
  }
  return characters;
}

/// How far the pen moves from the end of one character to the end of the next.
float getStep(const FontMetrics& font, std::u32string_view line, size_t index) {
  return font.getAdvance(line[index]) + (index > 0 ? font.getKerning(line[index - 1], line[index]) : 0);
}

float measure(const FontMetrics& font, std::u32string_view line) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) width += getStep(font, line, i);
  return width;
}

/// At least one, so that wrapping always gets on.
size_t countFitting(const FontMetrics& font, std::u32string_view text, float maxWidth) {
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    width += getStep(font, text, i);
    if (width > maxWidth && i > 0) return i;
  }
  return text.size();
}

struct Lines {
  void addParagraph(std::u32string_view rest, const FontMetrics& font, float maxWidth) {
    while (maxWidth > 0) {
      const size_t fitting = countFitting(font, rest, maxWidth);
      if (fitting == rest.size()) break;
      // The search includes the first character that does not fit, for a space there ends a whole
      // word: "ab cd" with room for two gives "ab" and "cd".
      const size_t space = rest.rfind(U' ', fitting);
      const size_t lastLetter = space == rest.npos ? rest.npos : rest.find_last_not_of(U' ', space);
      splitsWord |= lastLetter == rest.npos;
      const size_t length = lastLetter == rest.npos ? fitting : lastLetter + 1;
      texts.emplace_back(rest.substr(0, length));
      const size_t next = rest.find_first_not_of(U' ', length);
      // Spaces left over at the end make no line of their own.
      if (next == rest.npos) return;
      rest.remove_prefix(next);
    }
    texts.emplace_back(rest);
  }

  std::vector<std::u32string> texts;
  bool splitsWord = false;
};

}  // namespace

TextLayout TextLayout::make(std::string_view text, const FontMetrics& font, float maxWidth, TextAlign align) {
  Lines lines;
  for (std::string_view paragraph : split(text, '\n')) lines.addParagraph(decode(paragraph), font, maxWidth);

  TextLayout layout;
  layout.splitsWord = lines.splitsWord;
  for (const auto& line : lines.texts) layout.size.width = std::max(layout.size.width, measure(font, line));
  for (const auto& line : lines.texts) {
    float x = (layout.size.width - measure(font, line)) * getLeadingShare(align);
    for (size_t i = 0; i < line.size(); ++i) {
      x += getStep(font, line, i);
      // x is the end of the character, kerning included. With advances of 10 and a kerning of -1
      // the second ends at 19, so its pen is at 9.
      layout.glyphs.push_back({line[i], {x - font.getAdvance(line[i]), -layout.size.height}});
    }
    layout.size.height += font.getLineHeight();
  }
  return layout;
}

}  // namespace engine
