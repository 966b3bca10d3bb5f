// Arming, firing and charging the boosts.

#include <algorithm>
#include <cmath>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/Achievements.h"
#include "Classes/shell/wallet/Boost.h"

using namespace engine;

namespace puzzle {
namespace {

struct BoostLook {
  BoostTypes kind;
  const char* cannon;
  const char* bubble;
};

constexpr BoostLook kBoostLooks[] = {
    {BoostTypes::Bomb, "cannon_bomb.png", "bomb.png"},
    {BoostTypes::Fireball, "cannon_fireball.png", "fireball.png"},
    {BoostTypes::Sniper, "cannon_sniper.png", "none.png"},
    {BoostTypes::Multicolor, "cannon_multicolor.png", "multicolor.png"},
    {BoostTypes::SuperBomb, "cannon_bomb.png", "bomb.png"},
    {BoostTypes::DeathRow, "cannon_multicolor.png", "hyper_ball.png"},
};

// The result of the search is used unchecked, so `kind` must have a row in the table. Armageddon
// has none: it is never armed through SetCommon.
const BoostLook& lookOf(BoostTypes kind) {
  return *std::ranges::find(kBoostLooks, kind, &BoostLook::kind);
}

// Armageddon takes one bubble in ten, not counting two.
constexpr int kArmageddonShare = 10;
constexpr int kArmageddonSpared = 2;

// In ball widths. A lone shot that lands this near the cannon's height has come back down without a hit.
constexpr float kCannonZone = 1.5f;

}  // namespace

Boost* ArcadeBubblesMode::stockOf(BoostTypes kind) const {
  const auto entry = boosts.find(kind);
  return entry == boosts.end() ? nullptr : entry->second;
}

// A kind without an entry in the stock is refused even when it is free. A free boost leaves the
// count alone. Callers test everything else first, because a true result may already have taken a
// unit.
bool ArcadeBubblesMode::payFor(BoostTypes kind, bool free) {
  Boost* stock = stockOf(kind);
  if (!stock || (!free && stock->GetCount() < 1)) return false;
  if (!free) stock->SetCount(stock->GetCount() - 1);
  return true;
}

void ArcadeBubblesMode::SetCurrentBoost(BoostTypes kind) {
  currentBoost = kind;
  if (!isArmed()) arcadeView->HideCancelBoost();
}

bool ArcadeBubblesMode::setBomb(bool free) {
  playSound(SharedFiles::getInstance()->GetBombLoadSound());
  return SetCommon(BoostTypes::Bomb, free);
}

bool ArcadeBubblesMode::setFireBall(bool free) {
  playSound(SharedFiles::getInstance()->GetFireBallLoadSound());
  return SetCommon(BoostTypes::Fireball, free);
}

bool ArcadeBubblesMode::SetCommon(BoostTypes kind, bool free) {
  // payFor stands last, so that a refusal for either of the other reasons costs nothing.
  if (isArmed() || !isReady() || !payFor(kind, free)) return false;
  const SharedFiles* files = SharedFiles::getInstance();
  Ball* boostBall = view->GetBoostBall();
  // The boost is set before the cannon is switched, because SwitchCannon looks at it. For the
  // sniper, SwitchCannon puts in the normal sight, and the SwitchEyesight call after it then
  // brings the sniper's; swapping those two would lose the sniper sight.
  SetCurrentBoost(kind);
  SetBoostSprite(boostBall->GetSprite(), kind);
  SwitchCannon(lookOf(kind).cannon);
  SwitchEyesight(kind == BoostTypes::Sniper ? files->GetTargetSniperImage() : files->GetTargetImage());
  // It may have been stopped on its way out after the previous boost.
  boostBall->GetSprite()->setPosition(view->GetCannonPosition());
  effects::popIn(boostBall->GetSprite(), boostBall->GetBaseScale());
  if (kind == BoostTypes::Fireball) lightFireball();
  return true;
}

void ArcadeBubblesMode::SetBoostSprite(Sprite* sprite, BoostTypes kind) {
  sprite->setSpriteFrame(lookOf(kind).bubble);
}

// Call this while currentBoost still names the boost being armed or put away, as that decides
// whether the sight is reset. The callback goes through OnCurrentBallEnds, which also updates the
// colour bombs if a boost is armed by then.
void ArcadeBubblesMode::SwitchCannon(const std::string& picture) {
  if (currentBoost == BoostTypes::Sniper) SwitchEyesight(SharedFiles::getInstance()->GetTargetImage());
  arcadeView->HideCancelBoost();
  view->SwitchCannon(picture, guarded([this] { OnCurrentBallEnds(); }));
}

bool ArcadeBubblesMode::cancelActiveBoost() {
  // Once the shot is under way the boost counts as used and cannot be given back.
  if (!isArmed() || isTurnUnderWay()) return false;
  removeFireballFlames();
  SwitchCannon(kRegularCannon);
  // Both the cannon switch and this refund depend on currentBoost, so it is cleared only after
  // them.
  if (Boost* stock = stockOf(currentBoost)) stock->SetCount(stock->GetCount() + 1);
  SetCurrentBoost(kNoBoost);
  return true;
}

void ArcadeBubblesMode::OnFingerDown() {
  // Each touch starts afresh, so movement from the previous one cannot count towards this sniper
  // shot.
  if (currentBoost == BoostTypes::Sniper) {
    sniperFingerMoved = false;
    sniperDownPoint = touchPoint();
  }
  BaseBubblesMode::OnFingerDown();
}

void ArcadeBubblesMode::OnFingerMove() {
  if (currentBoost == BoostTypes::Sniper) followSniperFinger();
  BaseBubblesMode::OnFingerMove();
}

void ArcadeBubblesMode::OnFingerUp(Ball* shooter) {
  switch (currentBoost) {
    case BoostTypes::Sniper: return SniperFingerUp();
    case BoostTypes::Fireball: return FireBallFingerUp();
    case BoostTypes::Multicolor: return MultiColorFingerUp();
    case BoostTypes::DeathRow: return DeathRowFingerUp();
    // Bomb and SuperBomb have no case of their own and reach BombFingerUp through here; with
    // nothing armed the shot is an ordinary one.
    default: return isArmed() ? BombFingerUp() : BaseBubblesMode::OnFingerUp(shooter);
  }
}

void ArcadeBubblesMode::BombFingerUp() {
  const Vec2 charge = view->GetCottonPosition();
  // A negative coordinate means that there is no charge on the cannon: (-1, 40) leaves the
  // starting point unset, while (0, 0) still counts as a position.
  const bool onCannon = charge.x >= 0 && charge.y >= 0;
  const auto flash = [this](Ball* landed) {
    bombFlashFrames.playOnce(boardNode(), landed->GetPosition(), 2 * landed->GetBaseScale());
  };
  // Only the plain bomb flashes on landing; the super bomb shares the rest of the shot but passes
  // an empty step.
  fireBoostBall(onCannon ? std::optional(charge) : std::nullopt,
                currentBoost == BoostTypes::Bomb ? BallStep(flash) : nullptr);
}

void ArcadeBubblesMode::fireBoostBall(std::optional<Vec2> from, BallStep onLanded) {
  // When the shot is refused nothing is hidden, so the boost stays armed and can still be fired or
  // cancelled.
  if (!OnFingerUpInner(view->GetBoostBall(),
                       {.from = from, .onLanded = std::move(onLanded), .ordinary = false})) {
    return;
  }
  view->HideCottonFromCannon();
  arcadeView->HideCancelBoost();
}

// For the boosts that do not fly as a bubble and land in no cell.
void ArcadeBubblesMode::beginBoostTurn() {
  beginTurn();
  SharedMembers::getInstance()->landingCell = kNoCell;
  view->GetBoostBall()->GetSprite()->setVisible(false);
  // This can leave the sprite anywhere along an unfinished movement, which is why SetCommon places
  // it at the cannon again.
  view->GetBoostBall()->GetSprite()->stopAllActions();
}

bool ArcadeBubblesMode::armaggedon() {
  int total = 0;
  for (int color = kFirstNormalColor; color <= kMulticolor; ++color) total += view->GetTotalBubbles(color);
  // Integer division rounds down: 42 bubbles give (42 - 2) / 10 = 4, 12 give 1, and 11 give 0,
  // which is refused below before anything is paid.
  int count = (total - kArmageddonSpared) / kArmageddonShare;
  if (isArmed() || !isReady() || !hasBudgetLeft() || count <= 0) return false;
  if (!payFor(BoostTypes::Armageddon, false)) return false;

  SetCurrentBoost(BoostTypes::Armageddon);
  beginBoostTurn();
  BallList targets = view->GetAllBubbles();
  std::erase_if(targets, [](const Ball* ball) { return !isPoppableColor(ball->GetColor()); });
  // The total above and this filtered list are gathered in different ways, so the loop also stops
  // if the targets run out before the count does.
  for (; count > 0 && !targets.empty(); --count) matchList.push_back(takeRandom(targets));
  // Nothing flies, so the landing step is called directly; it removes the match list through
  // landBoost.
  OnBallPathAnimationFinished();
  return true;
}

// A shot has three outcomes: a popped group adds one to the row, a shot that came back unspent
// leaves it as it is, and anything else sets it to 0.
void ArcadeBubblesMode::countBurst() {
  if (matchList.size() >= kMinGroup) {
    setBurstCounter(burstCounter + 1);
    CheckLanterns();
    // The counter only stays this high while the lantern is lit already.
    if (burstCounter >= SharedConstants::getInstance()->BurstSeqToFireball()) {
      Achievements::getInstance()->publishFireball(currentMoves);
    }
    return;
  }
  // A match list of one holds a lone bubble. With a ball width of 40, it counts as having come
  // back if it ends within 1.5 * 40 = 60 of the cannon's height.
  const bool cameBack =
      matchList.size() == 1 &&
      std::abs(matchList[0]->GetWorldPosition().y - view->GetCannonPosition().y) <= kCannonZone * ballWidth();
  if (!cameBack) setBurstCounter(0);
}

// Stops at the limit. With a limit of 5, a step from 4 to 5 lights the lantern and CheckLanterns
// sets the row back to 0; if the lantern is already lit, the counter stays at 5 and further calls
// do nothing.
void ArcadeBubblesMode::incBurstCounter() {
  if (burstCounter >= SharedConstants::getInstance()->BurstSeqToFireball()) return;
  setBurstCounter(burstCounter + 1);
  CheckLanterns();
}

// The counter is changed only through here, so the row that the view draws keeps up with it.
void ArcadeBubblesMode::setBurstCounter(int count) {
  burstCounter = count;
  view->DrawBurstSequence(count);
}

void ArcadeBubblesMode::CheckLanterns() {
  const SharedConstants* constants = SharedConstants::getInstance();
  if (burstCounter >= constants->BurstSeqToFireball() && !arcadeView->HasFireballLantern()) {
    if (!gameOver) {
      arcadeView->FireballLantern();
      setBurstCounter(0);
    }
    playSound(SharedFiles::getInstance()->GetPowerupFireBallSound());
  }
  if (lastFallCount >= constants->ComboCountToBomb() && !arcadeView->HasBombLantern()) {
    arcadeView->BombLantern();
    playSound(SharedFiles::getInstance()->GetPowerupBombSound());
  }
  // Cleared whether or not a lantern was lit, so each fall is judged once: with a limit of 10, a
  // fall of 6 leaves nothing over for the next check.
  lastFallCount = 0;
}

}  // namespace puzzle
