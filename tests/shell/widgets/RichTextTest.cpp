/*
 * Checks how rich text breaks its elements into rows and places them, and that a formatted label
 * keeps a single inner label. The tests add elements to one UIRichText, format it, and then look
 * at the nodes that the layout left in its renderer. Blocks of a known size make the row
 * arithmetic exact, while real text shows where words and characters are split.
 */
#include <gmock/gmock.h>

#include "Classes/shell/widgets/FMTLabel.h"
#include "Classes/shell/widgets/richtext/UIRichElementCustomNode.h"
#include "Classes/shell/widgets/richtext/UIRichElementImageFrameWithFX.h"
#include "Classes/shell/widgets/richtext/UIRichElementNewLine.h"
#include "Classes/shell/widgets/richtext/UIRichElementText.h"
#include "Classes/shell/widgets/richtext/UIRichText.h"
#include "engine/particles/StockParticles.h"
#include "engine/render/SpriteFrameCache.h"

using namespace bubbles_gui;
using namespace engine;
using testing::ElementsAre;

namespace {

UIRichElement* text(const std::string& words) {
  return UIRichElementText::create(kWhite, 255, words, "fonts/default.ttf", 20);
}

UIRichElement* block(float width, float height) {
  Node* node = Node::create();
  node->setContentSize({width, height});
  return UIRichElementCustomNode::create(255, node);
}

class RichTextTest : public testing::Test {
 protected:
  // Fixes the size in place of fitting it to the content, which is what makes rows wrap. The
  // height of 100 matters too, as rows are placed downwards from it.
  void wrapAt(float width) {
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({width, 100});
  }

  // Formats first and then asks each child of the renderer, so every call describes a fresh look
  // at the layout. The result's type follows from what the given function returns.
  template <class Function>
  auto layOut(Function describe) {
    rich->formatText();
    std::vector<decltype(describe(*rich))> found;
    for (const RefPtr<Node>& node : rich->getRenderer().getChildren()) found.push_back(describe(*node));
    return found;
  }

  std::vector<std::string> pieces() {
    return layOut([](Node& node) { return dynamic_cast<Label&>(node).getString(); });
  }

  RefPtr<UIRichText> rich = UIRichText::create();
};

TEST_F(RichTextTest, FillsRowsFromTheTop) {
  wrapAt(100);
  rich->setVerticalSpace(1);
  for (UIRichElement* element :
       std::initializer_list<UIRichElement*>{block(60, 10), block(40, 20), block(150, 5), block(1, 5),
                                             UIRichElementNewLine::create(), block(1, 5)}) {
    rich->pushBackElement(element);
  }
  // Each row is as high as its highest block, with the space of 1 above it. The first two blocks
  // fill 60 + 40 = 100 exactly and sit at 100 - 1 - 20 = 79. The block of 150 fits nowhere, so it
  // gets a row to itself at 79 - 1 - 5 = 73.
  EXPECT_THAT(layOut([](Node& node) { return node.getPosition(); }),
              ElementsAre(Vec2(0, 79), Vec2(60, 79), Vec2(0, 73), Vec2(0, 67), Vec2(0, 61)));

  rich->ignoreContentAdaptWithSize(true);
  rich->formatText();
  // This is the extent of the rows placed above: the widest block ends at 150, and the first row's
  // top is at 79 + 20 = 99.
  EXPECT_EQ(rich->getContentSize(), Size(150, 99));
}

TEST_F(RichTextTest, SplitsALongTextWithoutLossOrOverflow) {
  const std::string words = "Heather and standing stones at dusk, très élégant";
  wrapAt(120);
  rich->pushBackElement(text(words));
  std::string joined;
  for (const std::string& piece : pieces()) joined += piece;
  EXPECT_EQ(joined, words);
  EXPECT_THAT(layOut([](Node& node) { return node.getBoundingBox().maxX(); }),
              testing::Each(testing::Le(120)));
}

TEST_F(RichTextTest, ARowTooNarrowForAnythingTakesOneWholeCharacter) {
  wrapAt(1);
  // These characters take one, two and three bytes in UTF-8, so a split by bytes would break the
  // last two.
  rich->pushBackElement(text("aé€"));
  EXPECT_THAT(pieces(), ElementsAre("a", "é", "€"));
}

TEST_F(RichTextTest, InsertsAheadInOrderAndIgnoresBadIndices) {
  UIRichElement* last = text("c");
  rich->pushBackElement(last);
  rich->insertElement(text("a"));
  // Inserted elements go ahead of pushed ones but keep their own order, hence a, b, c. With three
  // elements, index 3 is the first one past the end.
  rich->insertElement(text("b"));
  for (const int index : {-1, 3}) rich->removeElement(index);
  rich->removeElement(text("absent"));
  EXPECT_THAT(pieces(), ElementsAre("a", "b", "c"));

  rich->removeElement(last);
  rich->removeElement(0);
  // Removing a, which stood ahead of b, must not upset the place of the next insertion: d still
  // lands right after b.
  rich->insertElement(text("d"));
  EXPECT_THAT(pieces(), ElementsAre("b", "d"));
}

TEST_F(RichTextTest, AnEffectMovesToTheSpriteOfEachNewLayout) {
  SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bg.jpg", {0, 0, 160, 160}), "fine");
  ParticleSystem* particles = stockParticles::galaxy();
  rich->pushBackElement(
      UIRichElementImageFrameWithFX::create(255, {"fine", {0.5f, 0.5f}}, {.particles = particles}));
  rich->formatText();
  // Holding the old parent keeps it alive through the next layout, so that its children can still
  // be looked at.
  const RefPtr<Node> first = particles->getParent();
  // The 80 is half the frame's side of 160, which makes the expected size 0.7 * 80 * 2 = 112.
  EXPECT_FLOAT_EQ(particles->design().startSize.mean, 0.7f * 80 * 2);

  wrapAt(100);
  rich->formatText();
  EXPECT_TRUE(first->getChildren().empty());
  EXPECT_EQ(particles->getParent()->getParent(), &rich->getRenderer());
  EXPECT_FLOAT_EQ(particles->design().startSize.mean, 16);
}

TEST(FMTLabel, KeepsOneLabelBeyondTheFrame) {
  const RefPtr<FMTLabel> label = FMTLabel::create();
  label->SetText("first");
  // Draining the pool releases what only the pool held, as the end of a frame would. The inner
  // label has to survive that for the second text to reach it.
  Ref::drainAutoreleasePool();
  label->SetText("second");
  ASSERT_EQ(label->getChildren().size(), 1u);
  EXPECT_EQ(dynamic_cast<Label&>(*label->getChildren()[0]).getString(), "second");
}

}  // namespace
