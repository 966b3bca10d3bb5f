// The sniper pops the one bubble under its sight, wherever that is.

#include <cmath>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"
#include "engine/particles/StockParticles.h"

using namespace engine;

namespace puzzle {
namespace {

// Lets the player drag a sight over the board and pop a single bubble without a flight path. While
// the finger moves, followSniperFinger shifts the shared touch point; on release SniperFingerUp
// turns that point into a cell, opens the turn and lists the victim. blowSoapBubble then flies a
// soap bubble there and hands over to OnBallPathAnimationFinished on arrival.
constexpr float kDragDistance = 10;  // Points.
// In ball widths.
constexpr float kSightLift = 1.5f;
constexpr float kSoapWidth = 1.5f;

constexpr int kFoamParticles = 20;
constexpr int kSplashParticles = 11;

Cell cellUnder(Vec2 point) {
  const SharedMembers* layout = SharedMembers::getInstance();
  const double width = layout->ballWidth;
  Cell cell;
  // The row comes first because the column depends on it. Rounding with floor rather than a plain
  // cast sends a point 0.6 rows above the top to row -1, not to row 0.
  cell.row = static_cast<int>(std::floor((layout->boardTopY - point.y) / (kRowSpacing * width) + 0.5));
  // Odd rows sit half a ball to the right. A point 2.7 widths from the left edge is column 3 in an
  // even row but column 2 in an odd one.
  cell.col =
      static_cast<int>(std::floor((point.x - layout->boardLeftX) / width + (cell.inOddRow() ? 0 : 0.5)));
  return cell;
}

ParticleSystem* sprayAt(Vec2 position, ParticleSystem* particles) {
  particles->setPosition(position);
  particles->setScale(ballWidth() / 38);
  particles->setAutoRemoveOnFinish(true);
  return particles;
}

}  // namespace

void ArcadeBubblesMode::followSniperFinger() {
  // Once the finger has strayed too far the touch stays a drag, even if it comes back. The
  // distance is measured before the lift, which changes the touch point; the lift adds up, so
  // touchY must hold the raw position before each call.
  sniperFingerMoved |= touchPoint().distance(sniperDownPoint) > kDragDistance;
  liftSniperSight();
}

// A tap hits what it touches, but a drag carries the sight above the finger, where it can be seen.
void ArcadeBubblesMode::liftSniperSight() {
  if (sniperFingerMoved) SharedMembers::getInstance()->touchY += kSightLift * ballWidth();
}

void ArcadeBubblesMode::SniperFingerUp() {
  liftSniperSight();
  SharedMembers* shared = SharedMembers::getInstance();
  const bool canShoot = isReady() && hasBudgetLeft() && touchPoint().y < shared->boardTopY + ballWidth() / 2;
  Ball* victim =
      canShoot ? view->GetBubbleAtIndex(cellUnder(boardNode()->convertToNodeSpace(touchPoint()))) : nullptr;
  // Without a poppable bubble under the sight only the sight is hidden: no turn begins and the
  // boost stays armed.
  if (!victim || !isPoppableColor(victim->GetColor())) return view->SetTargetVisibility(false);

  beginBoostTurn();
  shared->landingCell = victim->GetCell();
  // beginTurn empties matchList, so the victim can be listed only after the turn has begun.
  matchList.push_back(victim);
  view->GetTarget()->setPosition(victim->GetWorldPosition());
  blowSoapBubble(victim->GetWorldPosition());
  arcadeView->HideCancelBoost();
}

void ArcadeBubblesMode::blowSoapBubble(Vec2 target) {
  const Vec2 start = arcadeView->GetBubbleSoapSniperPosition();
  ParticleSystem* foam = ParticleSystem::create("bubbleSoap.plist");
  foam->design().count = kFoamParticles;
  addProp(sprayAt(start, foam), screen(), kPropZ);

  Sprite* soap = Sprite::create("bubbleSoap.png");
  soap->scaleToWidth(kSoapWidth * ballWidth());
  // The full size is measured before the scale drops to zero, so that the bubble can grow back to
  // it.
  const float fullScale = soap->getScale();
  soap->setScale(0);
  soap->setPosition(start);
  addProp(soap, screen(), kPropZ);
  // The removal starts on arrival, 0.7 seconds after launch. The splash borrows the soap's texture
  // and position, so the soap may leave only after that callback.
  soap->runAction(act::sequence(act::scaleTo(0.2f, fullScale), act::moveTo(0.5f, target), call([this, soap] {
                                  OnBallPathAnimationFinished();
                                  ParticleSystem* splash = stockParticles::explosion(kSplashParticles);
                                  splash->setTexture(soap->getTexture());
                                  addProp(sprayAt(soap->getPosition(), splash), screen(), kPropZ);
                                }),
                                act::removeSelf()));
}

}  // namespace puzzle
