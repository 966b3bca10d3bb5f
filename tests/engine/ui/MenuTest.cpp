/*
 * Touches are sent through the input dispatcher to a menu in a running scene, and the tests look
 * at which items fire and which picture each one shows. Item callbacks append to one shared list,
 * so its order and length tell which taps got through and which were ignored. Two tests deal with
 * items that vanish while a touch or their own callback is still in progress.
 */
#include "engine/ui/Menu.h"

#include <gmock/gmock.h>

#include "engine/ui/MenuItemImage.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class MenuTest : public testing::Test {
 protected:
  MenuTest() { runNewScene()->addChild(menu); }

  static Node* makePicture(const char* name) {
    Node* picture = Node::create();
    picture->setContentSize({100, 100});
    picture->setName(name);
    return picture;
  }

  MenuItemImage* addItem(const char* name, Vec2 position) {
    // Only the normal picture is given a name here, and the tests count on the item reporting that
    // same name to its callback.
    auto* item = MenuItemImage::create(makePicture(name), makePicture("pressed"),
                                       [this](MenuItem* sender) { activated.push_back(sender->getName()); });
    item->setPosition(position);
    menu->addChild(item);
    return item;
  }

  InputDispatcher& input = *InputDispatcher::getInstance();
  RefPtr<Menu> menu = Menu::createAtOrigin();
  std::vector<std::string> activated;
};

TEST_F(MenuTest, ActivatesTheFrontmostItemThatCanBeTouched) {
  addItem("back", {100, 100});
  MenuItem* middle = addItem("middle", {100, 100});
  MenuItem* front = addItem("front", {100, 100});
  // The items lie on one spot, the last added in front. Before each further tap one more is
  // disabled or hidden and the touch must reach the next. The last tap finds the whole menu
  // disabled and adds nothing to the list.
  tapAt({100, 100});
  front->setEnabled(false);
  tapAt({100, 100});
  middle->setVisible(false);
  tapAt({100, 100});
  menu->setEnabled(false);
  tapAt({100, 100});
  EXPECT_THAT(activated, ElementsAre("front", "middle", "back"));
}

TEST_F(MenuTest, TheSelectionFollowsTheFinger) {
  MenuItemImage* left = addItem("left", {100, 100});
  addItem("right", {300, 100});
  input.touchDown({100, 100});
  EXPECT_TRUE(left->getSelectedImage()->isVisible());
  EXPECT_FALSE(left->getNormalImage()->isVisible());
  input.touchMove({300, 100});
  EXPECT_TRUE(left->getNormalImage()->isVisible());
  input.touchUp({300, 100});

  // This touch starts between the items, so sliding onto one must not select it.
  input.touchDown({200, 100});
  input.touchMove({100, 100});
  input.touchUp({100, 100});
  EXPECT_THAT(activated, ElementsAre("right"));
}

TEST_F(MenuTest, SurvivesAnItemThatGoesUnderTheFingerOrInItsCallback) {
  MenuItem* item = addItem("first", {100, 100});
  stepFrames();
  input.touchDown({100, 100});
  item->removeFromParent();
  input.touchUp({100, 100});

  // The callback clears itself while it is running and then still reads its captured word. The
  // word is long enough to be kept on the heap by common string implementations, so a callable
  // destroyed too early would be likely to show.
  addItem("second", {100, 100})->setCallback([this, word = std::string(40, 'x')](MenuItem* sender) {
    sender->setCallback({});
    sender->removeFromParent();
    activated.push_back(word);
  });
  stepFrames();
  tapAt({100, 100});
  EXPECT_THAT(activated, ElementsAre(std::string(40, 'x')));
}

TEST_F(MenuTest, AnItemsOpacityReachesItsOwnPicturesOnly) {
  MenuItemImage* item = addItem("item", {});
  // The badge is an ordinary child and not one of the item's pictures, so it keeps full opacity.
  Node* badge = Node::create();
  item->addChild(badge);
  item->setOpacity(40);
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 40);
  EXPECT_EQ(badge->getOpacity(), 255);
}

}  // namespace
