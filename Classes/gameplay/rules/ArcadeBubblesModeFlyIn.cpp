// Gifts that fly in from outside the board and change the bubble they meet.

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kRandomDraws = 20;
constexpr float kFlightTime = 0.3f;
// Comes to 25000 degrees a second, or 7500 degrees in a flight of 0.3 seconds: nearly 21 full
// turns.
constexpr float kSpinDegreesPerSecond = 10 / 0.0004f;

// A new colour clears the second colour, the ice and the candy. Slime, bomb and snow go only when
// the bubble becomes stone, so a bomb that gets an ordinary colour is still a bomb.
void recolor(Ball* ball, int color) {
  ball->SetColor(color);
  ball->SetSecondaryColor(kEmpty);
  ball->SetIceLevel(0);
  ball->SetIsCandy(false);
  if (color == kStone) {
    ball->SetIsSlime(false);
    ball->SetIsBomb(false);
    ball->SetIsSnow(false);
  }
  ball->updateSprite();
}

}  // namespace

Ball* ArcadeBubblesMode::pickRandomBubble(const BallFilter& filter) const {
  const BallList all = view->GetAllBubbles();
  for (int draw = 0; draw < kRandomDraws && !all.empty(); ++draw) {
    Ball* ball = pickRandom(all);
    if ((filter(ball) && !isMatched(ball)) || ball->GetShield() != 0) return ball;
  }
  // If the random draws find nothing, the first bubble that fits is taken, so a single fitting
  // bubble on a full board is not missed. An empty board skips the draws and ends here with null.
  const auto first = std::ranges::find_if(all, filter);
  return first == all.end() ? nullptr : *first;
}

bool ArcadeBubblesMode::AddRandomBubble(BallStep onBubble, const BallFilter& filter, Sprite* sprite,
                                        Step done, Vec2 from) {
  // The target is chosen before the sprite is added, so a false result leaves nothing on the
  // board.
  Ball* target = pickRandomBubble(filter);
  if (!target) return false;
  // The sprite becomes a child of the board, and the target's position is in board space, so the
  // starting point has to be converted to it.
  sprite->setPosition(boardNode()->convertToNodeSpace(from));
  addProp(sprite, boardNode());
  // The target may be popped while the gift is in the air. The change is then skipped, but `done`
  // still runs, so a caller waiting for it is not held up.
  const auto arrive = [target, onBubble = std::move(onBubble)] {
    if (!target->IsEmpty()) onBubble(target);
  };
  sprite->runAction(act::sequence(act::spawn(act::moveTo(kFlightTime, target->GetPosition()),
                                             act::rotateBy(kFlightTime, kFlightTime * kSpinDegreesPerSecond)),
                                  call(arrive), act::removeSelf(), call(std::move(done))));
  return true;
}

bool ArcadeBubblesMode::AddRandomColor(int color, Step done, Vec2 from) {
  Sprite* sprite = Sprite::createWithSpriteFrame(Ball::GetAnimationAtlas(color));
  sprite->setScale(view->GetMyBall()->GetBaseScale());
  const auto canTakeColor = [this, color](const Ball* ball) {
    return ball->GetColor() != color && isPoppableColor(ball->GetColor()) &&
           !view->GetTurnBubbleManager()->isTurnBubble(ball);
  };
  // The colour is captured by value, because the step runs on arrival, after this function has
  // returned.
  return AddRandomBubble([color](Ball* ball) { recolor(ball, color); }, canTakeColor, sprite, std::move(done),
                         from);
}

bool ArcadeBubblesMode::AddRandomMine(Step done, Vec2 from) {
  Sprite* sprite = Sprite::create("stars_magic_particle.png");
  sprite->setScale(ballWidth() / 35);
  const auto canTakeMine = [this](const Ball* ball) {
    return isPoppableColor(ball->GetColor()) && !ball->GetIsBomb() &&
           !view->GetDollsBubbleManager()->isDoll(ball);
  };
  // Only the bomb flag is set: unlike recolor, this leaves the bubble's colour, ice and other
  // traits alone.
  const auto layMine = [this](Ball* ball) {
    ball->SetIsBomb(true);
    runParticlesAt(ball, SharedFiles::getInstance()->GetStarsMagicParticle());
  };
  return AddRandomBubble(layMine, canTakeMine, sprite, std::move(done), from);
}

}  // namespace puzzle
