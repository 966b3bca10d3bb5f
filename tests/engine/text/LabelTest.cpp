/*
 * Checks text from layout to pixels. The layout is tested without any font, through metrics in
 * which every character is one unit wide, so that results can be written as strings. The label
 * tests place a label in the middle of a canvas, draw it and compare the box around the visible
 * ink, or single pixels, with values worked out from font size, offsets or cells. Bitmap and digit
 * fonts are built in a scratch package from a small picture of coloured quarters, so a colour
 * tells which part of it was drawn.
 */
#include "engine/text/DigitLabel.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Canvas.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

constexpr const char* kFont = "fonts/default.ttf";

// With every advance and line height at 1, pen positions are plain column and row numbers.
struct Typewriter : FontMetrics {
  float getLineHeight() const override { return 1; }
  float getAdvance(char32_t) const override { return 1; }
};

/// The lines, each ended by '|', with '_' for the room left by alignment.
std::u32string type(std::string_view text, float width, TextAlign align = TextAlign::Left) {
  const TextLayout layout = TextLayout::make(text, Typewriter(), width, align);
  // One string for each line of the reported height; at() throws if a glyph lies outside it.
  std::vector<std::u32string> lines(layout.size.height);
  for (const auto& [character, pen] : layout.glyphs) {
    // Lines run downwards from y = 0, so the row is -y. Filling up to the pen's column makes a gap
    // visible: a first glyph at x = 2 gives "__" before it.
    lines.at(-pen.y).resize(pen.x, U'_');
    lines.at(-pen.y) += character;
  }
  std::u32string typed;
  for (const auto& line : lines) typed += line + U"|";
  return typed;
}

TEST(TextLayoutTest, WrapsAlignsAndDecodes) {
  // A width of 0 means no wrapping.
  EXPECT_EQ(type("one two three", 0), U"one two three|");
  EXPECT_EQ(type("one two three", 7), U"one two|three|");
  // Spaces at a break vanish, however many there are, and so do those at the end.
  EXPECT_EQ(type("one   two ", 3), U"one|two|");
  // A word longer than the line starts on a new one and is cut there. Below, a width smaller than
  // one character still takes one per line.
  EXPECT_EQ(type("a heather", 4), U"a|heat|her|");
  EXPECT_EQ(type("ab", 0.5f), U"a|b|");
  EXPECT_EQ(type("a\r\n\nb", 0), U"a||b|");
  // The single letter leaves 4 columns of 5 free: centred it gets 2 of them on its left, aligned
  // right all 4.
  EXPECT_EQ(type("a moors", 5, TextAlign::Center), U"__a|moors|");
  EXPECT_EQ(type("a moors", 5, TextAlign::Right), U"____a|moors|");
  EXPECT_EQ(type("é€😀", 0), U"é€😀|");
  // A stray byte and two sequences cut short: each gives a single replacement character, and the
  // text after it is read on normally.
  EXPECT_EQ(type("\x80-\xe2\x82-\xf0", 0), U"\ufffd-\ufffd-\ufffd|");
}

struct LabelTest : testing::Test {
  Rect drawAtMiddle(Label* label) {
    label->setPosition(200, 150);
    canvas.draw(label);
    return canvas.getInkBox();
  }

  Canvas canvas{{400, 300}};
};

TEST_F(LabelTest, TrueTypeTextLooksAlikeAtAnySizeAndScale) {
  TextLabel* plain = TextLabel::create("Åjig", kFont, 80);
  const Rect ink = drawAtMiddle(plain);
  EXPECT_THAT(ink, isAbout(plain->getBoundingBox(), 12));
  EXPECT_EQ(canvas.getStats().drawCalls, 1);
  for (float scale : {0.2f, 8.0f}) {
    // Size times scale stays 80, from size 400 at 0.2 to size 10 at 8, so the ink must cover the
    // same box.
    TextLabel* scaled = TextLabel::create("Åjig", kFont, 80 / scale);
    scaled->setScale(scale);
    EXPECT_THAT(drawAtMiddle(scaled), isAbout(ink)) << scale;
  }
}

TEST_F(LabelTest, TheOutlineRingsTheLettersAndTheShadowIsOffset) {
  for (const char* text : {"I", "j", "Å", "_"}) {
    TextLabel* label = TextLabel::create(text, kFont, 120);
    const Rect ink = drawAtMiddle(label);
    label->setOutline(kRed, 6);
    // An outline of 6 reaches out on every side: the corner moves by 6, and both dimensions grow
    // by 12.
    const Rect ringed(ink.origin - Vec2(6, 6), {ink.size.width + 12, ink.size.height + 12});
    EXPECT_THAT(drawAtMiddle(label), isAbout(ringed)) << text;
    label->setShadow(kBlue, {0, -10});
    EXPECT_NEAR(drawAtMiddle(label).minY(), ringed.minY() - 10, 1) << text;
  }
  TextLabel* stem = TextLabel::create("I", kFont, 120);
  stem->setColor(kGreen);
  stem->setOutline(kRed, 6);
  const Rect ink = drawAtMiddle(stem);
  EXPECT_EQ(canvas.at(ink.center().x, 150), kGreen);
  // 3 from the left edge is the middle of the 6 wide outline, while the centre above lies within
  // the stem.
  EXPECT_EQ(canvas.at(ink.minX() + 3, 150), kRed);
}

TEST_F(LabelTest, ShrinksIntoItsBoxOnlyWhenAsked) {
  TextLabel* label = TextLabel::create("Bubbles drift over the heather at dusk", kFont, 40, {200, 60},
                                       TextAlign::Center, VerticalAlign::Center);
  EXPECT_EQ(label->getContentSize(), Size(200, 60));
  // Only the width wraps the text at first; its lines run out of the 60 high box.
  EXPECT_GT(drawAtMiddle(label).size.height, 100);
  label->setShrinkToFit(true);
  const Rect ink = drawAtMiddle(label);
  // An intersection equal to the ink means that none of it is outside the box. The width check
  // that follows rules out shrinking far more than needed.
  EXPECT_EQ(ink.intersection(label->getBoundingBox()), ink);
  EXPECT_GT(ink.size.width, 160);
  EXPECT_NEAR(ink.center().x, 200, 2);
}

TEST_F(LabelTest, BitmapLettersFollowTheirOffsetsAndKerning) {
  ScratchPackage package;
  package.add("fonts/page one.png", makeQuarters(20));
  package.add("fonts/test.fnt",
              "common lineHeight=30\r\n"
              "page id=0 file=\"page one.png\"\r\n"
              "char id=65 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=20\r\n"
              "char id=233 x=0 y=10 width=10 height=10 xoffset=0 yoffset=20 xadvance=10\r\n"
              "kerning first=65 second=233 amount=-4\r\n");
  BitmapLabel* label = BitmapLabel::create("Aé?", "fonts/test.fnt");
  // The advances 20 and 10 with the kerning of -4 make 26. The font has no "?", which adds
  // nothing.
  EXPECT_EQ(label->getContentSize(), Size(26, 30));
  label->setAnchorPoint({0, 0});
  // "A" starts at 200 + 1 and its top is 2 below the line's top, at 178. "é" starts at 200 + 20 -
  // 4 = 216, ends at 226 and reaches down to 150. Together that is 25 by 28.
  EXPECT_THAT(drawAtMiddle(label), isAbout(Rect(201, 150, 25, 28), 0));
  EXPECT_EQ(canvas.at(205, 172), kRed);
  EXPECT_EQ(canvas.at(220, 155), kBlue);
}

TEST_F(LabelTest, DigitsAreCellsOfAStrip) {
  ScratchPackage package;
  package.add("strip.png", makeQuarters(20));
  DigitLabel* label = DigitLabel::create("0", "strip.png", {10, 10});
  label->setString("1091");
  // The strip has two cells in a row, so "9" has none and takes no room. The other three digits
  // are 30 wide, centred on 200.
  EXPECT_THAT(drawAtMiddle(label), isAbout(Rect(185, 145, 30, 10), 0));
  EXPECT_THAT((std::vector{canvas.at(190, 150), canvas.at(200, 150), canvas.at(210, 150)}),
              ElementsAre(kGreen, kRed, kGreen));
}

TEST_F(LabelTest, BadFontsAreReportedAndShowNothing) {
  ScratchPackage package;
  package.add("bad", "not a font");
  for (const char* file : {"absent", "bad"}) {
    EXPECT_EQ(drawAtMiddle(TextLabel::create("1", file, 20)), Rect());
    EXPECT_EQ(drawAtMiddle(BitmapLabel::create("1", file)), Rect());
    EXPECT_EQ(drawAtMiddle(DigitLabel::create("1", file, {10, 10})), Rect());
  }
  // Three labels asked for each file, yet each is reported once.
  EXPECT_THAT(reportedAssets(), ElementsAre("absent", "bad"));
}

}  // namespace
