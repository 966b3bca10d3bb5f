/*
 * Layouts written as JSON are built into widget trees here and checked for geometry, style
 * precedence, error reports, text fitting, cloning and actions. Most tests pass a literal to the
 * builder, while those that need a kit or a named file put one into a scratch package first. The
 * fixture collects error lines from the global log sink, so a test can demand either a certain
 * complaint or none. The last test reads the real layouts of the package under the same rule.
 */
#include "engine/ui/LayoutReader.h"

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutAction.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/LayoutLabel.h"
#include "engine/ui/Lookup.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class LayoutReaderTest : public testing::Test {
 protected:
  LayoutReaderTest() {
    // The sink is global and holds a pointer to this fixture, so the destructor has to replace it
    // before the error list goes away. Lines of other levels are dropped.
    setLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LayoutReaderTest() override { setLogSink({}); }

  // The text must be valid JSON, since the parse result is unwrapped without a check. Mistakes in
  // the layout itself are left to the reader.
  static Widget* build(std::string_view json) { return LayoutReader::build(parseJson(json).value(), "test"); }

  std::vector<std::string> errors;
};

TEST_F(LayoutReaderTest, SharesOfTheParentFollowItsSizeUntilCodePlacesTheWidget) {
  // The bar is 200 - 20 = 180 wide and centred on (100, 95), which puts its corner at (10, 90).
  // The end piece has its anchor at its corner and starts at 180 + 2 in the bar, so at 192 in the
  // world, with half of the bar's height of 10.
  Widget* root = build(R"({"size": [200, 100], "children": [
    {"name": "bar", "size": ["100%-20", 10], "at": ["50%", "100%-5"], "children": [
      {"name": "end", "size": [4, "50%"], "at": ["100%+2", 0], "anchor": [0, 0]}]}]})");
  Widget* bar = ui::find(root, "bar");
  EXPECT_EQ(bar->getBoundingBox(), Rect(10, 90, 180, 10));
  EXPECT_EQ(ui::find(root, "end")->getWorldBoundingBox(), Rect(192, 90, 4, 5));

  // The change has to pass through two levels: the bar becomes 380 wide at (10, 290), and the end
  // piece then lands at 10 + 382 = 392.
  root->setContentSize({400, 300});
  EXPECT_EQ(ui::find(root, "end")->getWorldBoundingBox(), Rect(392, 290, 4, 5));

  // Placing the bar by code ends only its tie to the parent's position. Its width still follows,
  // so a parent 100 wide gives 100 - 20 = 80.
  bar->setPosition(1, 2);
  root->setContentSize({100, 100});
  EXPECT_EQ(bar->getPosition(), Vec2(1, 2));
  EXPECT_EQ(bar->getContentSize(), Size(80, 10));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LayoutReaderTest, LaysOwnKeysOverStylesOverTheKit) {
  // Each value is set at several levels so that the winner shows. The widget's own tag 2 beats the
  // base's 1, rotation 20 from the derived style beats 10, and the layout's own "small" with 0.5
  // replaces the kit's style of that name with 9.
  test::ScratchPackage package;
  package.add("kit.json", R"({
    "base": {"tag": 1, "rotation": 10, "scale": 2, "children": [{"name": "part", "tag": 5, "z": 3}]},
    "turned": {"style": "base", "rotation": 20, "with": {"part": {"tag": 6, "visible": false}}},
    "small": {"scale": 9}})");
  package.add("layout.json", R"({"kit": "kit.json", "styles": {"small": {"scale": 0.5}}, "children": [
    {"name": "it", "style": ["turned", "small"], "tag": 2, "with": {"part": {"tag": 7}},
     "children": [{"name": "extra", "z": 3}]}]})");

  Widget* it = ui::find(LayoutReader::read("layout.json"), "it");
  EXPECT_EQ(std::tuple(it->getTag(), it->getRotation(), it->getScale()), std::tuple(2, 20.0f, 0.5f));
  // The child from the style and the widget's own child are both kept. The part takes tag 7 from
  // the widget's override, ahead of 6 and 5, yet stays hidden because the style's override for it
  // still holds where the widget says nothing.
  ASSERT_EQ(it->getChildren().size(), 2u);
  const Node& part = *it->getChildren()[0];
  EXPECT_EQ(std::tuple(part.getName(), part.getTag(), part.isVisible()), std::tuple("part", 7, false));
  EXPECT_EQ(ui::findByTag(it, 7), &part);
}

TEST_F(LayoutReaderTest, LogsWhatIsWrongAndBuildsTheRest) {
  // One style names itself and another has a child that uses the style again, so a reader that
  // followed them blindly would never finish.
  Widget* root = build(R"({"size": [10, 10],
    "styles": {"loop": {"style": "loop"}, "nest": {"children": [{"style": "nest"}]}},
    "children": [7, {"type": "slider"}, {"style": "absent"}, {"style": "loop"}, {"style": "nest"},
      {"name": "good", "at": ["half", 1], "color": "#12345g", "scale": [1], "colour": "#ffffff", "tag": 3}]})");
  EXPECT_EQ(ui::find(root, "good")->getTag(), 3);
  // One bad coordinate discards the whole pair: the valid 1 is not used, and the widget stays in
  // the middle of its 10 by 10 parent.
  EXPECT_EQ(ui::find(root, "good")->getPosition(), Vec2(5, 5));
  for (const char* culprit : {"not an object", "\"type\"", "\"absent\"", "\"loop\"", "\"at\"", "\"color\"",
                              "\"scale\"", "\"colour\""}) {
    EXPECT_THAT(errors, Contains(HasSubstr(culprit)));
  }
  // A root that is no object and a file that does not exist leave nothing to build, so both give
  // null instead of an empty widget.
  EXPECT_EQ(build("[]"), nullptr);
  EXPECT_EQ(LayoutReader::read("absent.json"), nullptr);
}

TEST_F(LayoutReaderTest, KeepsATextWithinItsSize) {
  test::Canvas canvas({200, 200});
  // The three kinds are a wrapping label, one that may not wrap, and a bitmap font label. Each
  // gets a text that is too long for its box.
  for (const char* kind :
       {R"("type": "label", "fontSize": 90)", R"("type": "label", "fontSize": 90, "wrap": false)",
        R"("type": "bitmapLabel", "font": "title_font-export.fnt")"}) {
    Widget* root =
        build(std::string(R"({"size": [200, 200], "children": [{"name": "text", "size": [120, 60], )") +
              kind + "}]}");
    ui::setText(root, "text", "Far too many words");
    canvas.draw(root);
    const Rect ink = canvas.getInkBox();
    // The box of 120 by 60 around (100, 100) spans 40 to 160 and 70 to 130, and the tested area
    // adds two points on each side. An intersection equal to the ink itself means that nothing
    // sticks out. The width check rules out text that fits only because it shrank to almost
    // nothing.
    EXPECT_EQ(ink.intersection({38, 68, 124, 64}), ink) << kind;
    EXPECT_GT(ink.size.width, 70) << kind;
  }
}

TEST_F(LayoutReaderTest, ACloneLooksTheSameAndGoesItsOwnWay) {
  test::Canvas canvas({300, 200});
  const RefPtr<Widget> original = build(R"({"size": [300, 200], "fill": "#203040", "clip": true, "children": [
    {"name": "go", "type": "button", "image": "ui_button_green.png", "slice": 20, "size": [140, 70], "at": [80, 150],
     "title": "Go", "titleColor": "#ff0000", "animationEnabled": false, "isCloseButton": true, "bright": false},
    {"name": "box", "type": "checkBox", "image": "ui_check_box.png", "mark": "ui_check_mark.png", "checked": true,
     "at": [290, 150], "rotation": 20},
    {"name": "text", "type": "label", "text": "One two three", "size": [100, 80], "align": "left", "outline": 2,
     "outlineColor": "#0000ff", "at": [60, 50], "children": [{"type": "image", "image": "star.png", "flipY": true, "z": -1}]},
    {"type": "atlasLabel", "image": "ui_digits.png", "cell": [64, 104], "text": "42", "size": [80, 40], "at": [220, 40]}]})");
  const auto pixelsOf = [&canvas](Widget* widget) {
    // The pixels are copied out because the next drawing goes to the same canvas.
    canvas.draw(widget);
    const auto pixels = canvas.getFrame().getPixels();
    return std::vector(pixels.begin(), pixels.end());
  };
  Widget* copy = original->clone();
  EXPECT_TRUE(pixelsOf(copy) == pixelsOf(original));
  // These two settings are compared on their own because a still picture need not reveal that they
  // were lost in cloning.
  EXPECT_FALSE(ui::find<LayoutButton>(copy, "go")->getAnimationEnabled());
  EXPECT_TRUE(ui::find<LayoutButton>(copy, "go")->getIsCloseButton());

  // Changing the copy must leave the original's text alone, which would fail if the two shared a
  // label. The pixels then have to differ, which also shows that the earlier comparison can fail
  // at all.
  ui::setText(copy, "text", "Four");
  EXPECT_EQ(ui::find<LayoutLabel>(original, "text")->getText(), "One two three");
  EXPECT_FALSE(pixelsOf(copy) == pixelsOf(original));
}

TEST_F(LayoutReaderTest, AnActionTakesItsWidgetsThroughTheirStepsOnceOrInALoop) {
  test::ScratchPackage package;
  package.add("wave.json",
              R"({"size": [200, 100], "children": [{"name": "hand", "at": [0, 0]}, {"name": "eye"}],
    "actions": {"wave": [
      {"widget": "hand", "steps": [{"seconds": 1, "at": ["50%", 20], "scale": 2}, {"seconds": 1, "rotation": 40}]},
      {"widget": "eye", "loop": true, "steps": [{"opacity": 0}, {"seconds": 1, "opacity": 200}]},
      {"widget": "tail"}]}})");
  Scene* scene = test::runNewScene();
  Widget* root = LayoutReader::read("wave.json");
  scene->addChild(root);
  // An unknown action name returns false without an error line. The known action still plays
  // although one of its widgets does not exist, and only that widget is reported.
  EXPECT_FALSE(playLayoutAction(root, "wave.json", "bow"));
  EXPECT_TRUE(playLayoutAction(root, "wave.json", "wave"));
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("tail")));

  // The hand finishes its two steps after two seconds and keeps the result. The eye's loop lasts
  // one second, as its first step takes no time, so at 2.5 seconds it is halfway from 0 to 200,
  // near 100.
  test::stepSeconds(2.5f);
  const Widget* hand = ui::find(root, "hand");
  EXPECT_EQ(hand->getPosition(), Vec2(100, 20));
  EXPECT_FLOAT_EQ(hand->getScale(), 2);
  EXPECT_FLOAT_EQ(hand->getRotation(), 40);
  EXPECT_NEAR(ui::find(root, "eye")->getOpacity(), 100, 10);
}

TEST_F(LayoutReaderTest, EveryLayoutOfThePackageIsFaultless) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FileUtils::getInstance()->getRoot())) {
    const std::string file = entry.path().filename();
    // The kit and names starting with a dot are passed over; every other JSON file directly in the
    // package root must build.
    if (entry.path().extension() != ".json" || file == "kit.json" || file.starts_with('.')) continue;
    EXPECT_NE(LayoutReader::read(file), nullptr) << file;
    ++count;
  }
  // Without this, a wrong or empty folder would pass with no layout read.
  EXPECT_GT(count, 0);
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
