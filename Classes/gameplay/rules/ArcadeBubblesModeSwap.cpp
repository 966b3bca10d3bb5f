// The swap of the shooter's bubbles. The bubbles stay where they are and trade their looks, while stand-ins
// fly.

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr float kSwapDelay = 0.15f;
// Two bubbles take this much longer than a slide, because one of them goes round the other.
constexpr float kDetourTime = 0.1f;

}  // namespace

bool ArcadeBubblesMode::swap() {
  if (isArmed() || !isReady() || isBusy(view->GetMyBall())) return false;
  SetIfTouched(true);
  after(kSwapDelay, [this] { exchangeShooterBubbles(); });
  return true;
}

// Each bubble moves up one place, and the one in the cannon goes to the back.
void ArcadeBubblesMode::exchangeShooterBubbles() {
  playSound(SharedFiles::getInstance()->GetSwitchSound());
  BallList queue{view->GetMyBall(), view->GetNextBall()};
  const bool superSwap = view->GetSuperSwapIsActive();
  if (superSwap) queue.push_back(view->GetAfterNextBall());

  const float slide = queueTime(kSlideTime);
  const float duration = slide + kDetourTime;
  for (size_t i = 0; i < queue.size(); ++i) {
    flyStandIn(queue[(i + 1) % queue.size()], queue[i], superSwap ? slide : duration, !superSwap && i == 0);
  }
  for (size_t i = 0; i + 1 < queue.size(); ++i) tradeLooks(queue[i], queue[i + 1]);

  after(duration, [this] {
    UpdateAllColorBombs(GetShooterColor());
    OnCurrent1BallEnds();
  });
}

void ArcadeBubblesMode::tradeLooks(Ball* a, Ball* b) {
  const int uid = a->GetUID();
  const int color = a->GetColor();
  const int secondaryColor = a->GetSecondaryColor();
  a->copyVisualFrom(b);
  b->SetUID(uid);
  b->SetColor(color);
  b->SetSecondaryColor(secondaryColor);
  b->updateSprite();
}

void ArcadeBubblesMode::flyStandIn(const Ball* from, const Ball* to, float duration, bool inArc) {
  const Sprite* marked = from->GetOverlay(Ball::kColorBlindOverlay);
  const Sprite* picture = marked->isVisible() ? marked : from->GetSprite();
  Sprite* standIn = Sprite::createWithSpriteFrame(picture->getSpriteFrame());
  standIn->setScale(from->GetBaseScale());
  standIn->setPosition(from->GetPosition());
  addProp(standIn, screen(), kPropZ);

  const Vec2 end = to->GetPosition();
  const Size size = standIn->getBoundingBox().size;
  ActionPtr move = inArc ? act::bezierTo(duration, end - size.at(1, 2.5f), end - size.at(1.5f, 1.5f), end)
                         : act::moveTo(duration, end);
  to->GetSprite()->setVisible(false);
  standIn->runAction(act::sequence(act::spawn(std::move(move), act::scaleTo(duration, to->GetBaseScale())),
                                   call([to] { to->GetSprite()->setVisible(true); }), act::removeSelf()));
}

}  // namespace puzzle
