/*
 * Checks the layout arithmetic around the board: how wide a bubble may be in a given window, and
 * where the beam and the balloons go beside a stage. The width test passes its input and one of
 * its results through the SharedMembers singleton.
 */
#include <gtest/gtest.h>

#include "Classes/gameplay/board/ITestResPositioner.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

Node* nodeOfSize(Size size) {
  Node* node = Node::create();
  node->setContentSize(size);
  return node;
}

TEST(Positioner, FitsTheBubblesToTheWidthUnlessTheWindowIsTooLow) {
  const struct {
    Size window;
    float cannonY;
    double width;
    int rows;
  } cases[] = {
      {{720, 1280}, 200, 720 / 11.5, 19},   // Room to spare: more rows.
      {{690, 1060}, 200, 60, 16},           // A little low, but a row fewer would more than fit.
      {{768, 1024}, 200, 824 / 14.05, 15},  // Too low even for a row fewer.
  };
  puzzle::SharedMembers& shared = *puzzle::SharedMembers::getInstance();
  // GetBallWidth also rewrites sizingRowCount, so both counts are set afresh for each case. 690 /
  // 11.5 gives 60 from the width alone; in the third case the height above the cannon, 1024 - 200
  // = 824, decides.
  for (const auto& each : cases) {
    Director::getInstance()->setVisibleSize(each.window);
    shared.columnCount = 11;
    shared.sizingRowCount = 16;
    Node* cannon = Node::create();
    cannon->setPositionY(each.cannonY);
    EXPECT_NEAR(ITestResPositioner().GetBallWidth(cannon), each.width, 1e-3);
    EXPECT_EQ(shared.sizingRowCount, each.rows);
  }
}

TEST(Positioner, PlacesNodesRelativeToOneAnother) {
  const IPositioner& positioner = *IPositioner::getInstance();
  Node* stage = nodeOfSize({400, 600});
  stage->setPosition(100, 50);

  Node* beam = nodeOfSize({20, 300});
  positioner.PositionLevelsRightBeam(beam, stage);
  EXPECT_EQ(beam->getBoundingBox().size, Size(40, 600));
  EXPECT_FLOAT_EQ(beam->getPositionX(), 500);
  EXPECT_LT(beam->getScaleX(), 0);

  const IPositioner::Baloons baloons{nodeOfSize({50, 50}), nodeOfSize({50, 50}), nodeOfSize({50, 50})};
  // Needs the beam already scaled: the 440 below is the stage's 400 plus the beam's 40.
  positioner.PositionLevelsLifeBaloons(baloons, beam, stage);
  EXPECT_FLOAT_EQ(baloons[1]->getBoundingBox().size.width, 200);
  EXPECT_FLOAT_EQ(baloons[2]->getPositionX() - baloons[0]->getPositionX(), 440);
}

}  // namespace
