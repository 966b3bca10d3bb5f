/*
 * Sets up board scenes to be looked at and registers each under a name. Most of them start from
 * one made-up level that shows the colours and special bubbles side by side, enter it through the
 * session, and wait until the opening has played. What an exhibit adds, such as pots or the
 * mascot, goes on top of that running screen. The bouncing level needs a screen of its own and
 * gets the same specimens through the level source.
 */
#include "tools/dev/BoardExhibits.h"

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/screen/B2DebugDrawLayer.h"
#include "Classes/gameplay/screen/BouncingLevelLayer.h"
#include "Classes/gameplay/screen/HighlightLayer.h"
#include "Classes/gameplay/screen/LionTutorialNode.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "engine/scene/Scene.h"
#include "tools/dev/Session.h"

using namespace engine;
using namespace puzzle;

namespace dev {
namespace {

/// Long enough for the board to rise and the goal's popup to leave.
constexpr float kOpeningSeconds = 3;

/// Every colour number in the first two rows, every special kind in the next two, and two ropes.
class Specimens : public RandomLevelInitializer {
 public:
  Specimens() {
    limitType = ELimitType::kMoves;
    moves = 20;
    rows = 8;
    // The palette counts from one below the colour numbers that setColorAt takes.
    for (int color = kFirstNormalColor; color <= kLastNormalColor; ++color) addColor(color - 1);
    addColorRows();
    addSpecialRows();
    // Clears columns 2 to 8 of the last two rows, which leaves two bubbles at each side. The first
    // rope then spans this gap in row 6, from column 1 to column 9, and the second runs along row
    // 5 just above it. A rope names the row before the column, unlike the setters.
    for (int col = 2; col < 9; ++col) {
      for (int row = 6; row < rows; ++row) setColorAt(kEmpty, col, row);
    }
    addRope(6, 1, 6, 9);
    addRope(5, 3, 5, 7);
  }

 private:
  void addColorRows() {
    for (int color = kFirstNormalColor; color <= kGift; ++color) setColorAt(color, color - 1, 0);
    for (int color = kFirstNormalColor; color <= kLastNormalColor; ++color) {
      setColorAt(color, color - 1, 1);
      // Pairs each colour with the following one; the remainder brings the last colour back round
      // to 1.
      setSecondaryColorAt(color % kLastNormalColor + 1, color - 1, 1);
    }
    setColorAt(kBlackHole, 7, 1);
    setTransparentAt(9, 1);
  }

  // The last two arguments are the column and the row. Row 2 uses each column from 0 to 10 once,
  // so another kind has to go into row 3, where the bubbles stand apart from each other.
  void addSpecialRows() {
    setIceLevelAt(1, 0, 2);
    setIceLevelAt(2, 1, 2);
    setShieldAt(1, 2, 2);
    setShieldAt(2, 3, 2);
    setSlimeAt(4, 2);
    setSpreadingSeed(Ball::kWater, 5, 2);
    setSpreadingIceAt(6, 2);
    setCandyAt(7, 2);
    setWingedAt(8, 2);
    setTurnBaseAt(7, 9, 2);
    setDollbubbleAt(1, 10, 2);
    setRandomizerAt(1, 3);
    setBombAt(3, 3);
    setColoringBombAt(5, 3);
    setTurretAt(1, 8, 3);
  }
};

ArcadeLevelLayer* showSpecimens(Session& session) {
  ArcadeLevelLayer* screen = session.enterLevel([] { return std::make_unique<Specimens>(); }, 1);
  session.wait(kOpeningSeconds);
  return screen;
}

void showPots(Session& session) {
  ArcadeLevelLayer* screen = showSpecimens(session);
  Node* pots = Node::create();
  pots->setPosition(visibleSize().at(0.5f, 0));
  screen->addChild(pots, 1);
  Node* backs = Node::create();
  // The order of -1 puts the backs behind the other children of pots. The debug drawing, at 5 on
  // the screen, comes above the pots at 1.
  pots->addChild(backs, -1);
  screen->createPots(pots, backs, visibleSize().width, visibleSize().height * 0.3f);
  screen->addChild(B2DebugDrawLayer::create(screen->GetWorld(), SharedConstants::getInstance()->GetPTRatio()),
                   5);
}

void showBouncingLevel(Session& session) {
  // The source has to be in place before the level is entered, because entering selects level 1
  // and builds the scene from it.
  LevelsFactory::getInstance()->SetLevelSource([](int) { return std::make_unique<Specimens>(); });
  enterBouncingLevel(session);
  session.wait(2.3f);
}

void showMascot(Session& session) {
  ArcadeLevelLayer* screen = showSpecimens(session);
  HighlightLayer* spotlight = HighlightLayer::create();
  screen->addChild(spotlight, 800);
  spotlight->setHighlightPos(screen->GetCannonPosition(), 0.8f);
  spotlight->Show();

  // It takes its nodes with it, so it must outlast the picture.
  static auto* mascot = new LionTutorialNode(visibleSize().height);
  mascot->AddTo(screen);
  mascot->SetText("Drag to aim, and let go to shoot!");
  session.wait(1.4f);
}

}  // namespace

// Plays level 1 of whatever level source is installed, so a caller who wants a certain board sets
// the source first. The level is selected before the scene is created, and the step lets the
// replaced scene start running, so that the Director can find its layer.
BouncingLevelLayer* enterBouncingLevel(Session& session) {
  session.goToMap();
  LevelsFactory::getInstance()->SetCurrentLevel(1);
  Scene* scene = BouncingLevelLayer::createScene({}, nullptr);
  scene->setScene();
  Director::getInstance()->replaceScene(scene);
  session.step();
  return Director::getInstance()->getRunningLayer<BouncingLevelLayer>();
}

// The names are the keys of the map, so registering one that is already there replaces the earlier
// exhibit.
void addBoardExhibits(Exhibits& exhibits) {
  exhibits["every-bubble"] = showSpecimens;
  exhibits["score-pots"] = showPots;
  exhibits["bouncing-level"] = showBouncingLevel;
  exhibits["tutorial-mascot"] = showMascot;
}

}  // namespace dev
