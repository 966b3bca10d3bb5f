/*
 * These tests drive a button inside its own touch layer through the input dispatcher, then read
 * back its scale, clicks, sounds and drawn pixels. The fixture puts both into a running scene, and
 * its click handler raises a shared counter, so a test tells a click from a swallowed touch by
 * that number. Time passes only when a test steps it, which lets the pulse be measured at chosen
 * moments. Touches go either to a point on the button or to one far outside it.
 */
#include "engine/ui/LayoutButton.h"

#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/WidgetLayer.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOn{50, 50};
constexpr Vec2 kOff{300, 300};

class LayoutButtonTest : public testing::Test {
 protected:
  LayoutButtonTest() {
    button->setContentSize({40, 40});
    button->setPosition(kOn);
    button->onClick([this] { ++clicks; });
    scene->addChild(layer);
  }

  InputDispatcher& input = *InputDispatcher::getInstance();
  RefPtr<Scene> scene = runNewScene();
  RefPtr<LayoutButton> button = LayoutButton::create();
  RefPtr<WidgetLayer> layer = WidgetLayer::create(button);
  HeardSounds sounds;
  int clicks = 0;
};

TEST_F(LayoutButtonTest, PulsesAndPopsAboutTheScaleThatItWasGiven) {
  // The uneven scale shows that the effects multiply what was set: 2 × 1.07 is 2.14 at the top of
  // the pulse, and a held press gives 2 × 1.1 and 1 × 1.1. It is set before the pulse starts, so
  // the pulse has it as its base.
  button->setScale(2, 1);
  button->setAnimationEnabled(true);
  EXPECT_EQ(button->getRunningActionCount(), 1);
  stepSeconds(1);
  EXPECT_NEAR(button->getScaleX(), 2.14, 0.005);

  input.touchDown(kOn);
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.2f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 1.1f);

  input.touchUp(kOn);
  stepSeconds(2);
  EXPECT_NEAR(button->getScaleX(), 2, 0.005);
}

TEST_F(LayoutButtonTest, NeitherPulsesNorPopsWhenItsPulseIsOffFromTheStart) {
  button->setAnimationEnabled(false);
  stepSeconds(0.5f);
  input.touchDown(kOn);
  stepSeconds(0.5f);
  EXPECT_EQ(button->getScale(), 1);
}

TEST_F(LayoutButtonTest, PulsesAgainInAnotherScene) {
  runNewScene()->addChild(layer);
  stepSeconds(1);
  EXPECT_NEAR(button->getScale(), 1.07, 0.005);
}

TEST_F(LayoutButtonTest, SoundsOnAClickOnlyAndBeforeItsHandler) {
  // The handler itself takes the sounds, so the click sound must already have been played when the
  // handler runs. It replaces the counting handler, so this tap adds nothing to the clicks.
  button->onClick([this] { EXPECT_THAT(sounds.take(), ElementsAre("button")); });
  tapAt(kOn);

  button->onClick([this] { ++clicks; });
  input.touchDown(kOn);
  input.touchMove(kOff);
  input.touchUp(kOff);
  EXPECT_THAT(sounds.take(), IsEmpty());

  button->setIsCloseButton(true);
  tapAt(kOn);
  EXPECT_THAT(sounds.take(), ElementsAre("button_x"));

  // Muting silences the tap but must not stop it: the close button's tap and this one make up the
  // two clicks expected below.
  Settings::getInstance()->setBool("isSound", false);
  tapAt(kOn);
  EXPECT_THAT(sounds.take(), IsEmpty());
  EXPECT_EQ(clicks, 2);
}

TEST_F(LayoutButtonTest, EachSwitchStopsAClickEvenUnderTheFinger) {
  const std::function<void(bool)> switches[] = {
      [this](bool on) { button->setVisible(on); },      [this](bool on) { button->setEnabled(on); },
      [this](bool on) { button->setTouchEnabled(on); }, [this](bool on) { layer->setVisible(on); },
      [this](bool on) { layer->setTouchEnabled(on); },
  };
  for (const auto& set : switches) {
    // The switch goes off between press and release, so a press that began properly must still
    // come to nothing. The full tap after it covers a button that was off from the start.
    // Switching on again gives the next round a working button.
    input.touchDown(kOn);
    set(false);
    input.touchUp(kOn);
    tapAt(kOn);
    EXPECT_FALSE(button->isTouchable());
    EXPECT_EQ(clicks, 0);
    set(true);
  }
  // Unlike the switches above, this one alters only the look, so the tap still counts.
  button->setBright(false);
  tapAt(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutButtonTest, HidesATouchFromWidgetsBehindItUnlessItsLayerShares) {
  CheckBox* behind = CheckBox::create();
  behind->setContentSize({200, 200});
  // The lower z order puts the check box behind the button while it still covers the tapped point.
  // Both taps click the button, and only the second goes on to the check box.
  scene->addChild(behind, -1);
  tapAt(kOn);
  EXPECT_FALSE(behind->isSelected());

  layer->setSwallowsTouches(false);
  tapAt(kOn);
  EXPECT_TRUE(behind->isSelected());
  EXPECT_EQ(clicks, 2);
}

TEST_F(LayoutButtonTest, ShowsThePictureOfItsStateAndKeepsAFocusSetByItsHandler) {
  Canvas canvas;
  ScratchPackage package;
  package.add("normal.png", Image(4, 4, kGreen));
  package.add("pressed.png", Image(4, 4, kRed));
  button->loadTextures("normal.png", "pressed.png");
  // The handler flips the focus, so the first tap leaves the pressed picture showing and the
  // second brings the normal one back. That fails if the button resets its state after calling the
  // handler.
  button->onClick([this] { button->setFocused(!button->isFocused()); });
  const auto shown = [&] {
    canvas.draw(button);
    return canvas.at(50, 50);
  };

  input.touchDown(kOn);
  EXPECT_THAT(shown(), isAbout(kRed));
  input.touchMove(kOff);
  EXPECT_THAT(shown(), isAbout(kGreen));
  input.touchUp(kOff);

  tapAt(kOn);
  EXPECT_THAT(shown(), isAbout(kRed));
  tapAt(kOn);
  button->setBright(false);
  EXPECT_THAT(shown(), isAbout(Color{0, 140, 0}));
}

}  // namespace
