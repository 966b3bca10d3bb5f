/*
 * Checks the two tutorial views on a board of one bubble, by stepping time and reading node state
 * in between. The lengths of the waits matter: a short one catches a change halfway, a long one
 * sees it finished.
 */
#include <algorithm>

#include "Classes/gameplay/screen/HighlightLayer.h"
#include "Classes/gameplay/screen/LionTutorialNode.h"
#include "engine/text/TextLabel.h"
#include "tests/gameplay/board/BareBoard.h"

namespace {

using namespace engine;
using TutorialViews = test::BareBoard;

TEST_F(TutorialViews, TheMascotComesInOnceAndThenOnlyChangesItsText) {
  start({"1"});
  LionTutorialNode mascot(1000);
  mascot.AddTo(screen);
  const Node* root = mascot.GetRoot();
  mascot.Hide();
  EXPECT_FALSE(root->hasRunningActions());

  mascot.SetText("Aim");
  session.wait(1);
  EXPECT_EQ(root->getPositionY(), 800);

  mascot.SetTextDelay("Shoot", 1);
  // At 1.2 s the old text is still up but already fading; at 2.2 s the new one is fully opaque.
  session.wait(1.2f);
  EXPECT_EQ(mascot.GetLabel()->getString(), "Aim");
  EXPECT_LT(mascot.GetLabel()->getOpacity(), 255);
  EXPECT_EQ(root->getPositionY(), 800);
  session.wait(1);
  EXPECT_EQ(mascot.GetLabel()->getString(), "Shoot");
  EXPECT_EQ(mascot.GetLabel()->getOpacity(), 255);

  // After 0.35 s the mascot is still leaving, after 1 s it is gone. New text must bring it back to
  // 800 from either state.
  for (const float away : {0.35f, 1.0f}) {
    mascot.Hide();
    session.wait(away);
    EXPECT_EQ(root->isVisible(), away < 1);
    mascot.SetText("Again");
    session.wait(1);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->getPositionY(), 800);
  }
}

TEST_F(TutorialViews, TheSpotlightCoversEveryPointOnceAndPulsesAroundItsSpot) {
  start({"1"});
  HighlightLayer* highlight = HighlightLayer::create();
  screen->addChild(highlight);
  const Vec2 center{200, 900};
  highlight->setHighlightPos(center, 0.5f);
  highlight->Show();
  session.wait(0.8f);

  const auto& parts = highlight->getChildren();
  // The samples, 43 by 76, lie on half pixels and so miss seams on whole coordinates. A count of 0
  // would be a gap in the shade and 2 an overlap.
  for (float x = 0.5f; x < 720; x += 17) {
    for (float y = 0.5f; y < 1280; y += 17) {
      ASSERT_EQ(std::ranges::count_if(parts,
                                      [&](Node* part) {
                                        return part->containsWorldPoint({x, y});
                                      }),
                1);
    }
  }
  EXPECT_LT(parts.back()->getWorldBoundingBox().center().distance(center), 0.01f);
  EXPECT_EQ(parts.front()->getOpacity(), 153);

  highlight->Hide();
  session.wait(0.5f);
  EXPECT_FALSE(highlight->isVisible());
}

}  // namespace
