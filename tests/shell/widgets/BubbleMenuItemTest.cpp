/*
 * Checks the animated menu button of the puzzle namespace, and in the last test its classic
 * namesake too, on a real popup screen. The fixture puts each button into a menu of its own, and
 * the tests then drive it with touches and with waiting, so the moment of each check decides which
 * scale it sees. Where a scale is read back the button was made with a base of 2, so the expected
 * values are multiples of 2.
 */
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/widgets/ClassicBubbleMenuItem.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "tests/shell/PopupScreenTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using PuzzleItem = puzzle::DefaultBubbleMenuItem;

namespace {

constexpr const char* kFont = "level_btn_numbers.fnt";

class BubbleMenuItemTest : public test::PopupScreenTest {
 protected:
  template <class Item>
  Item* show(Item* item) {
    screen->addChild(Menu::create({item}));
    return item;
  }

  PuzzleItem* showPuzzleItem(bool animate) {
    return show(PuzzleItem::menuWithFileImageFramesWithText(star, star, 2, 2, countClick, kFont, "7", kWhite,
                                                            animate));
  }

  RefPtr<SpriteFrame> star = SpriteFrame::create("star.png");
  int clicks = 0;
  MenuItem::Callback countClick = [this](MenuItem*) { ++clicks; };
};

TEST_F(BubbleMenuItemTest, PulsesWhileEnabledUntilItIsStoppedForGood) {
  PuzzleItem* item = showPuzzleItem(true);
  item->setStrongPulse(true);
  item->setEnabled(true);
  EXPECT_EQ(item->getRunningActionCount(), 1);
  session.wait(1);
  // After one second the strong pulse stands at 1.2 times the base scale: 2 * 1.2 = 2.4.
  EXPECT_NEAR(item->getScale(), 2.4, 0.01);

  item->setEnabled(false);
  EXPECT_FALSE(item->hasRunningActions());
  // After StopAnimation neither enabling the button nor switching its animation on brings the
  // pulse back.
  item->StopAnimation();
  item->setEnabled(true);
  item->setAnimationEnabled(true);
  EXPECT_FALSE(item->hasRunningActions());

  PuzzleItem* still = showPuzzleItem(false);
  still->setEnabled(true);
  still->ResetAnimation();
  EXPECT_FALSE(still->hasRunningActions());
}

TEST_F(BubbleMenuItemTest, PopsAndSettlesWithoutChangingItsPicture) {
  PuzzleItem* item = showPuzzleItem(false);
  // The finger is not lifted, so the press alone causes the pop. The scale is 2 * 1.1 = 2.2 after
  // 0.12 seconds and back at 2 after 1.42. The touch relies on the button lying at the centre of
  // the visible area.
  session.touchDown(visibleSize().center());
  session.wait(0.12f);
  EXPECT_NEAR(item->getScale(), 2.2, 0.02);
  EXPECT_TRUE(item->getNormalImage()->isVisible() && item->IsRunningExtraAction());
  session.wait(1.3f);
  EXPECT_FLOAT_EQ(item->getScale(), 2);
}

TEST_F(BubbleMenuItemTest, ClicksOnlyWithItsOwnSwitchAndTheSoundOn) {
  PuzzleItem* item = showPuzzleItem(false);
  session.tap("star.png");
  EXPECT_THAT(sounds.take(), ElementsAre("next_b"));
  item->setClickSound(false);
  session.tap("star.png");
  item->setClickSound(true);
  puzzle::SharedMembers::getInstance()->SetIfSound(false);
  session.tap("star.png");
  // The earlier take emptied the record, so this one covers the last two taps: one with the
  // button's own switch off, one with the shared sound setting off. The callback still ran for all
  // three.
  EXPECT_THAT(sounds.take(), IsEmpty());
  EXPECT_EQ(clicks, 3);
}

TEST_F(BubbleMenuItemTest, ALockedButtonTurnsIntoAnOpenOneInPlace) {
  PuzzleItem* item = showPuzzleItem(false);
  item->setEnabled(false);
  const std::size_t children = item->getChildren().size();
  SpriteFrame* open = SpriteFrame::create("level_btn.png");
  item->changeImageFramesAndText(open, open, 1, 1, kFont, "8", {1, 2, 3}, true);

  EXPECT_EQ(item->getChildren().size(), children);
  EXPECT_EQ(static_cast<Label*>(item->getChildByTag(PuzzleItem::kLowerLabelTag))->getString(), "8");
  EXPECT_EQ(item->getChildByTag(PuzzleItem::kUpperLabelTag)->getColor(), Color({1, 2, 3}));
  // Nothing here enables the button again, so the counted click shows that the change of pictures
  // did.
  session.tap("level_btn.png");
  EXPECT_EQ(clicks, 1);
}

TEST_F(BubbleMenuItemTest, ATextButtonStretchesNeitherItsTextNorItsIcon) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zindle.plist");
  for (MenuItemImage* item : std::initializer_list<MenuItemImage*>{
           show(PuzzleItem::menuWithText("Play", "star.png", 0.5f, 0.5f, countClick)),
           show(classic::DefaultBubbleMenuItem::menuWithText("Play", "star.png", 0.5f, 0.5f, countClick))}) {
    // The text is the button's last child. A world width equal to its content width means that no
    // scale reaches it, although the button was made with 0.5.
    const Node& label = *item->getChildren().back();
    EXPECT_NEAR(label.getWorldBoundingBox().size.width, label.getContentSize().width, 0.01);
    EXPECT_NEAR(item->findByName("star.png")->getWorldBoundingBox().size.height,
                star->getFullSize().height / 2, 0.01);
  }
  EXPECT_THAT(FileUtils::getInstance()->getMissingAssets(), IsEmpty());
}

}  // namespace
