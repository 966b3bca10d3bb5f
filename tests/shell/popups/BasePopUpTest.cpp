/*
 * Checks the life of a popup: opening, stepping aside, closing and what it leaves behind. The
 * fixture builds popups from the exit layout on a test screen and counts calls of their close
 * callback. Movements take time, so a test calls settle to let them end, or acts before that to
 * catch a popup in the middle of closing. The last test needs no screen and covers only the naming
 * of animation frames.
 */
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopupUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/PopupScreenTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kCentre{360, 640};

class BasePopUpTest : public test::PopupScreenTest {
 protected:
  using Creator = decltype(&BasePopUp::CreateHorizontal);

  // With addOnOpen the popup joins the screen only when opened, so until then the returned RefPtr
  // has to keep it alive.
  RefPtr<BasePopUp> make(Creator create = BasePopUp::CreateHorizontal, const PopupOptions& options = {}) {
    BasePopUp* popup = create(
        screen, "exit_game.json", "x_btn", [this] { ++closes; }, options);
    if (!options.addOnOpen) screen->addChild(popup, BasePopUp::kZOrder);
    return popup;
  }

  RefPtr<BasePopUp> makeOpen(const PopupOptions& options = {}) {
    RefPtr<BasePopUp> popup = make(BasePopUp::CreateHorizontal, options);
    popup->Open();
    settle();
    return popup;
  }

  int closes = 0;
};

TEST_F(BasePopUpTest, EachDirectionComesAndGoesItsWayAndCanOpenAgain) {
  struct Case {
    Creator create;
    Vec2 hidden;
    Vec2 aside;
  };
  // The window is 720 by 1280. A horizontal popup waits at x -720 and steps aside by one width,
  // 360 + 720 = 1080; a vertical one steps aside by one height, 640 - 1280 = -640. The one without
  // animation uses the vertical places.
  for (const auto& [create, hidden, aside] : {Case{BasePopUp::CreateHorizontal, {-720, 640}, {1080, 640}},
                                              Case{BasePopUp::CreateVertical, {360, 2560}, {360, -640}},
                                              Case{BasePopUp::CreateCentral, kCentre, kCentre},
                                              Case{BasePopUp::CreateNoAnimate, {360, 2560}, {360, -640}}}) {
    const RefPtr<BasePopUp> popup = make(create, {.addOnOpen = true});
    // The second round shows that a closed popup is back at its hidden place and can be reused; it
    // also closes without animation, so both ways of closing are covered.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(popup->getPosition(), hidden);
      popup->Open();
      settle();
      const Rect shown = popup->GetRoot()->getWorldBoundingBox();
      EXPECT_NEAR(shown.size.width, 720, 0.1);
      EXPECT_LT(shown.center().distance(kCentre), 0.1);
      EXPECT_EQ(popup->GetDimLayer()->getOpacity(), 100);
      // While a popup is open the screen gets no keys, and closing must hand them back.
      EXPECT_FALSE(screen->isKeyEnabled());

      popup->MoveForSecondaryPopupOpen();
      settle();
      EXPECT_EQ(popup->getPosition(), aside);

      round == 0 ? popup->Close() : popup->closeNoAnimate();
      settle();
      // A popup that was added on opening also leaves its parent on closing.
      EXPECT_FALSE(popup->IsOpen() || popup->getParent());
      EXPECT_EQ(popup->GetDimLayer()->getOpacity(), 0);
      EXPECT_TRUE(screen->isKeyEnabled());
    }
  }
}

TEST_F(BasePopUpTest, KeepsTheSharedMarginsButAnErrorFillsTheWindow) {
  puzzle::SharedMembers::getInstance()->popupMargins = {120, 100};
  // The margins take 120 off the width of 720. The error popup keeps the full 720.
  EXPECT_FLOAT_EQ(make()->GetPopupSize().width, 600);
  EXPECT_FLOAT_EQ(ErrorPopup::Create(screen, "", "")->GetPopupSize().width, 720);
  EXPECT_EQ(BasePopUp::CreateCentral(screen, "absent.json", ""), nullptr);
}

TEST_F(BasePopUpTest, IgnoresThePlayerOnceClosingButNotTheCode) {
  const RefPtr<BasePopUp> popup = makeOpen();
  int stays = 0;
  ui::onClick(popup, "stay_btn", [&] {
    ++stays;
    popup->Close();
  });
  // The place is noted before the tap, since a closing popup no longer offers its buttons to the
  // lookup.
  const Vec2 button = dev::findButton("stay_btn").value();
  session.tap(button);
  EXPECT_THAT(dev::reachableButtons(), IsEmpty());
  session.tap(popup->getChildByName("stay_btn")->getWorldBoundingBox().center());
  session.pressKey(Key::Back);
  session.step();
  // The button's own handler ran once, and a plain Close does not call the preset callback. The
  // later tap and the back key changed nothing.
  EXPECT_EQ(std::pair(stays, closes), std::pair(1, 0));

  // Code may still ask for the callback after closing has begun, and it is then called once.
  popup->CloseWithPresetCallback();
  settle();
  EXPECT_EQ(closes, 1);
}

TEST_F(BasePopUpTest, TheBackKeySparesTaggedPopups) {
  const RefPtr<BasePopUp> popup = makeOpen();
  for (const int tag : {124124, 125125, 34241}) {
    popup->setTag(tag);
    session.pressKey(Key::Back);
    EXPECT_FALSE(popup->IsClosing()) << tag;
  }
  popup->setTag(1);
  // The menu key does not close even a popup with an ordinary tag; the back key after it does.
  session.pressKey(Key::Menu);
  EXPECT_FALSE(popup->IsClosing());
  session.pressKey(Key::Back);
  EXPECT_TRUE(popup->IsClosing());
}

TEST_F(BasePopUpTest, WithAnOwnerSlotItLeavesNothingBehind) {
  const std::size_t children = screen->getChildren().size();
  RefPtr<BasePopUp> slot;
  // The popup gets the address of the pointer that owns it and empties it on closing. With the
  // slot empty and the node off the screen, nothing holds the popup any more and the weak pointer
  // becomes null.
  slot = makeOpen({.ownerSlot = &slot});
  const WeakPtr<BasePopUp> popup = slot.get();
  tapAndSettle("x_btn");
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(popup, nullptr);
  EXPECT_EQ(screen->getChildren().size(), children);
  EXPECT_THAT(sounds.take(), ElementsAre("swish_in", "button_x", "close_b", "swish_out"));
}

TEST_F(BasePopUpTest, ACloseThatAChangeOfSceneCutShortEndsWhenTheScreenIsBack) {
  const RefPtr<BasePopUp> popup = makeOpen();
  popup->Close();
  // The first pass swaps the screen for an empty scene in the middle of the closing movement, and
  // the second brings it back so that the movement can finish.
  for (Node* shown : std::initializer_list<Node*>{nullptr, screen}) {
    session.step();
    Director::getInstance()->replaceScene(Scene::createWith(shown));
    session.step();
  }
  settle();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(popup->GetDimLayer()->getOpacity(), 0);
}

TEST_F(BasePopUpTest, StepsAsideForOneErrorDialog) {
  const RefPtr<BasePopUp> popup = makeOpen();
  for (const char* title : {"First", "Second"}) {
    popup->ShowError(title, "text", false);
    settle();
    // The second call brings back the first dialog with its old title. The back key closes only
    // the dialog, and the popup returns to the centre.
    EXPECT_EQ(ui::find<TextWidget>(screen, "error_title")->getText(), "First");
    session.pressKey(Key::Back);
    settle();
    EXPECT_THAT(dev::openPopups(), ElementsAre("exit_game"));
    EXPECT_EQ(popup->getPosition(), kCentre);
  }

  // With the last argument true, confirming the error also closes the popup and runs its callback.
  makeOpen()->ShowError("Fatal", "text", true);
  settle();
  tapAndSettle("ok_btn");
  EXPECT_EQ(closes, 1);
}

TEST(SharedMethods, NumbersFramesWithTwoDigitsAndLeavesOutMissingOnes) {
  for (const char* name : {"spin00.png", "spin1.png", "spin09.png", "spin11.png", "spin12.png"}) {
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("star.png"), name);
  }
  // Numbers run from 00 to 11 for a count of 12. The frames 00, 09 and 11 are found, spin1 lacks
  // its second digit and spin12 lies past the end.
  EXPECT_EQ(SharedMethods::getAnimationFrames("spin", 12).size(), 3u);
}

}  // namespace
