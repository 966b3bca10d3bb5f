/*
 * Plays a level through taps alone, turn by turn: wait for the cannon, check the board, choose a
 * shot, tap. The winning style weighs the loaded ball, the next ball and the lit lanterns against
 * each other; the losing style takes the worst shot of the loaded ball. After a tap the code looks
 * for its effect, and throws `PlayFault` when there is none.
 */
#include "tools/dev/bot/Bot.h"

#include <algorithm>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/Format.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Session.h"
#include "tools/dev/bot/BoardCheck.h"
#include "tools/dev/bot/ShotPlanner.h"

using namespace engine;
using namespace puzzle;

namespace dev {
namespace {

// Seconds. The longest of all turns is one that wins, with every move left for the bonus.
constexpr float kLongestTurn = 120;

// A lantern is kept until it is worth this much more than a plain shot.
constexpr float kLanternMargin = 6;

}  // namespace

Bot::Bot(Session& session)
    : session(session), screen(Director::getInstance()->getRunningLayer<ArcadeLevelLayer>()) {
  if (!screen) throw std::runtime_error("no level is being played");
}

void Bot::playLevel(Style style) {
  while (waitForCannon()) takeTurn(style);
}

void Bot::playShots(Style style, int count) {
  // The mode can be over while the level has yet to end, so this test is wider than
  // `hasLevelEnded` and lets `playShots` return sooner.
  const auto isDecided = [this] { return screen->GetArcadeMode()->IsGameOver() || hasLevelEnded(); };
  for (; count > 0; --count) {
    session.waitUntil([&] { return isDecided() || canShoot(); }, kLongestTurn);
    // The decision is tested first, because `waitForCannon` would wait on for the level's end. If
    // the wait above ran out, it is `waitForCannon` that reports it.
    if (isDecided() || !waitForCannon()) return;
    takeTurn(style);
  }
}

void Bot::takeTurn(Style style) {
  if (const std::string flaw = findBoardFlaw(*screen); !flaw.empty()) throw PlayFault(flaw);
  // A boost that somebody else has armed can be neither swapped nor replaced.
  if (screen->GetArcadeMode()->GetCurrentBoost() != kNoBoost) return shoot(0);
  if (style == Style::Win) return takeBestShot();
  shoot(ShotPlanner(*screen).worstShot(screen->GetMyBall()->GetColor()).angle);
}

bool Bot::hasLevelEnded() const {
  return screen->IsLevelWon() || screen->IsContinueOffered() || screen->IsResultShown();
}

bool Bot::waitForCannon() {
  if (!session.waitUntil([this] { return hasLevelEnded() || canShoot(); }, kLongestTurn)) {
    throw PlayFault(format("the cannon stays locked after shot %d", shots));
  }
  return !hasLevelEnded();
}

void Bot::takeBestShot() {
  // One planner serves both colours and the lanterns. It is made before any tap, while the cannon
  // is still ready.
  const ShotPlanner planner(*screen);
  ShotPlanner::Shot best = planner.bestShot(screen->GetMyBall()->GetColor());
  const ShotPlanner::Shot swapped = planner.bestShot(screen->GetNextBall()->GetColor());
  const ShotPlanner::Shot bomb = screen->HasBombLantern() ? planner.bestBomb() : ShotPlanner::Shot{};
  const ShotPlanner::Shot fireball =
      screen->HasFireballLantern() ? planner.bestFireball() : ShotPlanner::Shot{};

  // An unlit lantern has worth 0 and cannot pass this test. If the better plain shot is worth 8, a
  // lantern needs more than 14; if both plain shots are below 0 they count as 0, and it needs more
  // than 6. Between equal lanterns the fireball is taken.
  if (std::max(bomb.worth, fireball.worth) > std::max({best.worth, swapped.worth, 0.f}) + kLanternMargin) {
    arm(bomb.worth > fireball.worth ? BoostTypes::Bomb : BoostTypes::Fireball);
    best = bomb.worth > fireball.worth ? bomb : fireball;
  } else if (swapped.worth > best.worth) {
    swap();
    best = swapped;
  }
  if (waitForCannon()) shoot(best.angle);
}

void Bot::throwBomb() {
  const float angle = ShotPlanner(*screen).bestBomb().angle;
  arm(BoostTypes::Bomb);
  if (waitForCannon()) shoot(angle);
}

void Bot::swap() {
  // The colour is noted before the tap, since afterwards it should be in the cannon and no longer
  // next.
  const int wanted = screen->GetNextBall()->GetColor();
  session.tap(screen->GetNextBall()->GetWorldPosition());
  if (waitForCannon() && screen->GetMyBall()->GetColor() != wanted) throw PlayFault("the swap did nothing");
}

void Bot::arm(BoostTypes kind) {
  session.tap(screen->GetLantern(kind)->getButton()->getWorldBoundingBox().center());
  if (screen->GetArcadeMode()->GetCurrentBoost() != kind) throw PlayFault("a lit lantern armed nothing");
}

void Bot::shoot(float angle) {
  // As far from the cannon as the window allows, where there are no buttons.
  const Vec2 direction = Vec2::fromAngle(toRadians(90 - angle));
  // Sideways the tap goes at most 49% of the window's width from the cannon. At 60 degrees in a
  // window of 640 by 960 that allows 0.49 * 640 / 0.866 = 362, which is less than half the height,
  // 480. Near the vertical half the height decides.
  const float reach = std::min(visibleSize().height / 2, 0.49f * visibleSize().width / std::abs(direction.x));
  const int movesBefore = screen->GetArcadeMode()->GetCurrentMoves();
  session.tap(screen->GetCannonPosition() + direction * reach);
  ++shots;
  // A locked cannon or a changed count of moves is enough to show that the shot left, so it takes
  // the absence of both to make a fault.
  if (canShoot() && screen->GetArcadeMode()->GetCurrentMoves() == movesBefore) {
    throw PlayFault(format("shot %d, at %g degrees, did not leave", shots, angle));
  }
}

}  // namespace dev
