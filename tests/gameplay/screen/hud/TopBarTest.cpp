/*
 * Draws the score's hole by itself for scores of different lengths and checks where the ink falls.
 * The constructor sets the shared ball width before it makes the bar, and asks the score for its
 * parent only afterwards, once the bar has placed it.
 */
#include "Classes/gameplay/screen/hud/TopBar.h"

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "tests/support/Canvas.h"

using namespace engine;

namespace {

class TopBarTest : public testing::Test {
 protected:
  TopBarTest() {
    puzzle::SharedMembers::getInstance()->ballWidth = kBallWidth;
    bar = makeAutoreleased<puzzle::TopBar>(score);
    hole = score->getParent();
    // Its own picture is left out, so that only the digits leave ink.
    hole->setOpacity(0);
  }

  Rect inkOf(const std::string& text) {
    score->setString(text);
    canvas.draw(hole);
    return canvas.getInkBox();
  }

  static constexpr float kBallWidth = 62;

  test::Canvas canvas{visibleSize()};
  BitmapLabel* score = BitmapLabel::create("0", "score_font1.fnt");
  RefPtr<puzzle::TopBar> bar;
  Node* hole = nullptr;
};

TEST_F(TopBarTest, TheScoreStandsInTheMiddleOfItsHoleHoweverLong) {
  const Rect frame = hole->getBoundingBox();
  const float digitHeight = inkOf("0").size.height;
  for (const char* text : {"0", "4800", "1234567"}) {
    const Rect ink = inkOf(text);
    // The intersection equals the ink only if nothing sticks out of the frame.
    EXPECT_EQ(ink.intersection(frame), ink) << text;
    // A lone 0 gives the height of one line, so wrapped digits would be taller.
    EXPECT_LE(ink.size.height, digitHeight) << text << " takes more than one line";
    EXPECT_NEAR(ink.center().x, frame.center().x, 2) << text;
    EXPECT_NEAR(ink.center().y, frame.center().y, 2) << text;
  }
}

}  // namespace
