/*
 * Checks which levels introduce an element, and that the tutorial popup shows the group of that
 * element alone and reports its closing.
 */
#include "Classes/shell/popups/ElementsTutorialPopup.h"

#include "tests/shell/PopupScreenTest.h"

namespace {

using ElementsTutorialPopupTest = test::PopupScreenTest;

TEST_F(ElementsTutorialPopupTest, ShowsTheGroupOfTheLevelsNewElement) {
  // These levels bring nothing new, so they give an empty optional; level 282 below has a value.
  for (const int level : {0, 1, 14, 400}) EXPECT_FALSE(ElementsTutorialPopup::getElementTypeForLevel(level));

  bool closed = false;
  BasePopUp* popup = ElementsTutorialPopup::Create(screen, PopupDirection::Central,
                                                   ElementsTutorialPopup::getElementTypeForLevel(282).value(),
                                                   [&closed] { closed = true; });
  popup->Open();
  settle();
  // The layout holds the groups of several elements, so a second one is checked to be hidden.
  EXPECT_TRUE(popup->getChildByName("tutorial_black_hole")->isShown());
  EXPECT_FALSE(popup->getChildByName("tutorial_stone")->isShown());
  tapAndSettle("settings_btn");
  EXPECT_TRUE(closed);
}

}  // namespace
