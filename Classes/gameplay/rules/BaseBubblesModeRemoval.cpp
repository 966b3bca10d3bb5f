// Finding a shot's group, and removing it with all that the special bubbles add.

#include <algorithm>
#include <deque>

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kCandyFlames = 3;
constexpr int kSnowFlakesPerHit = 2;
constexpr float kShieldHitTime = 0.01f;

bool isProtected(const Ball* ball) {
  return ball->GetShield() > 0 || ball->GetSpreadingType() == Ball::kWater || ball->GetIsSnow() ||
         ball->GetIceLevel() > 0;
}

}  // namespace

void BaseBubblesMode::RemoveCalc(Cell start, int color, bool force) {
  std::deque<SRemoveCalc> queue{{.cell = start, .first = true, .slimeBlocked = false}};
  for (; !queue.empty(); queue.pop_front()) {
    const SRemoveCalc entry = queue.front();
    if (!RemoveCalcPrivate(entry, color) && !(entry.first && force)) continue;
    for (Cell next : touchingCells(entry.cell)) {
      queue.push_back({.cell = next, .first = false, .slimeBlocked = entry.first});
    }
  }
}

bool BaseBubblesMode::RemoveCalcPrivate(const SRemoveCalc& entry, int color) {
  Ball* ball = view->GetBubbleAtIndex(entry.cell);
  if (!ball || !isPoppableColor(ball->GetColor())) return false;
  if (ball->GetShield() > 0 || ball->GetTurretRadius() != 0 || armorOf(ball) > 0) return false;
  if (entry.slimeBlocked && ball->GetIsSlime()) return false;
  const bool sameColor =
      ball->GetColor() == color || ball->GetSecondaryColor() == color || ball->GetColor() == kMulticolor;
  if (!sameColor && !entry.first) return false;
  if (isMatched(ball)) return entry.first;
  matchList.push_back(ball);
  return true;
}

BallList BaseBubblesMode::InnerRemoveCalc(Cell center, int radius, bool burn) {
  BallList victims;
  if (Ball* ball = view->GetBubbleAtIndex(center)) victims.push_back(ball);
  for (Ball* ball : bubblesAround(center, radius)) {
    if (!isFlammable(ball) || ball->GetIsMiniBomb()) continue;
    if (ball->GetIsCloud()) {
      ball->GetSprite()->runAction(GetBurningExplodeAnimation(ball));
      condenseCloud(ball);
    }
    (burn && armorOf(ball) > 0 ? armorList : victims).push_back(ball);
  }
  return victims;
}

BallList BaseBubblesMode::InnerRemoveCalcDeathRow(Cell center, int radius) {
  BallList victims;
  if (Ball* ball = view->GetBubbleAtIndex(center)) victims.push_back(ball);
  for (Cell cell : GetRowBubblesIndices(center.row, radius)) {
    Ball* ball = view->GetBubbleAtIndex(cell);
    if (ball && isPoppableColor(ball->GetColor())) victims.push_back(ball);
  }
  return victims;
}

bool BaseBubblesMode::isFlammable(const Ball* ball) {
  return isPoppableColor(ball->GetColor()) || ball->GetIsCloud();
}

void BaseBubblesMode::condenseCloud(Ball* cloud) {
  cloud->SetIsCloud(false);
  cloud->SetColor(kCloud);
  cloud->updateSprite();
}

void BaseBubblesMode::RemoveBalls() {
  removeMatchedBall();
}

std::string BaseBubblesMode::removeMatchedBall() {
  const size_t index = removalIndex;
  Ball* ball = matchList.at(index);
  const bool isLast = index + 1 == matchList.size();
  if (ball->IsEmpty()) {  // A blast earlier in the chain has taken it.
    isLast ? OnExplodeLastBallRemovedEnd() : OnExplode1BallRemoved();
    return {};
  }

  // Each bubble beyond the third is worth more than the one before.
  if (!ball->GetIsBomb()) AddScore(PopScore() * std::max(static_cast<int>(index) - 1, 1));
  RemovalSequence sequence{.first = GetFirstExplodeAnim(ball, isLast), .second = GetSecondExplodeAnim()};
  if (isLast) {
    sequence.last = [this] { OnExplodeLastBallRemovedEnd(); };
  } else {
    sequence.step = [this] { OnExplode1BallRemoved(); };
    sequence.last = finishedRemoval(ball);
  }
  return soundOf(RemoveBall(ball, std::move(sequence)));
}

const char* BaseBubblesMode::soundOf(EHit hit) {
  const SharedFiles* files = SharedFiles::getInstance();
  switch (hit) {
    case EHit::kRemoved: return files->GetExplodeSound();
    case EHit::kWaterCleared: return files->GetWaterSplashSound();
    case EHit::kIceBroken: return files->GetChainsSound();
    case EHit::kSnowCleared: return files->GetIceFormSound();
    default: return "";
  }
}

BaseBubblesMode::EHit BaseBubblesMode::RemoveBall(Ball* ball, RemovalSequence sequence) {
  if (ball->IsEmpty()) return EHit::kRemoved;
  const EHit hit = isProtected(ball) ? damageBubble(ball, sequence) : destroyBubble(ball, sequence);
  // The sequence starts on the next frame. Redrawn any sooner, the bubble would blink out before its pop.
  ActionPtr redraw = call([ball] { ball->updateSprite(); });
  ball->GetSprite()->runAction(act::sequence(std::move(redraw), std::move(sequence.first),
                                             call(std::move(sequence.step)), std::move(sequence.second),
                                             call(std::move(sequence.last))));
  return shakeNeighbors(ball) ? EHit::kNextToCloud : hit;
}

BaseBubblesMode::EHit BaseBubblesMode::destroyBubble(Ball* ball, RemovalSequence& sequence) {
  const int color = ball->GetColor();
  releaseBubble(ball);
  if (armorOf(ball) == 0) clearProperties(ball);
  if (ball->GetIsCandy()) {
    playSound(SharedFiles::getInstance()->GetFireBubbleSound());
    view->runExplodeCandyAnimation(ball, kCandyFlames);
    ball->SetIsCandy(false);
  }
  for (Ball* neighbor : bubblesAround(ball->GetCell())) {
    if (neighbor->GetIsMiniBomb() && !isMatched(neighbor)) setOffMiniBomb(neighbor);
  }
  if (ball->GetIsBomb()) setOffBomb(ball, color, sequence);
  return EHit::kRemoved;
}

// Frees what is tied to a bubble: its doll, its number and its ropes.
void BaseBubblesMode::releaseBubble(Ball* ball) {
  if (view->GetDollsBubbleManager()->isDoll(ball)) AnimateBabyFall(ball);
  view->explodeBubble(ball);
  view->GetRopeManager()->BallRemoved(ball);
}

// All but the candy and the bomb, which have yet to go off.
void BaseBubblesMode::clearProperties(Ball* ball) {
  ball->SetIsCloud(false);
  ball->SetColor(kEmpty);
  ball->SetSecondaryColor(kEmpty);
  ball->SetIsSlime(false);
  ball->SetSpreadingType(Ball::kNotSpreading);
  ball->SetIsHint(false);
  ball->SetIsColorRandomizer(false);
  ball->SetTurretRadius(0);
  ball->SetIsMiniBomb(false);
  ball->SetIsColoringBomb(false);
  ball->SetIsGravity(false);
  view->GetArmorBubbleManager()->ReduceArmorTo(ball, 0);
}

void BaseBubblesMode::discardBubble(Ball* ball) {
  releaseBubble(ball);
  ball->setNone();
}

void BaseBubblesMode::setOffMiniBomb(Ball* bomb) {
  SharedMembers::getInstance()->miniBombSetOff = true;
  bomb->SetIsMiniBomb(false);  // First, or its victims would set it off again.
  RemoveCombos(InnerRemoveCalc(bomb->GetCell(), 1, false));
  view->runExplodeMiniBombAnimation(bomb);
  if (!bomb->IsEmpty()) discardBubble(bomb);
}

void BaseBubblesMode::setOffBomb(Ball* bomb, int color, RemovalSequence& sequence) {
  bomb->SetIsBomb(false);
  RemoveCombos(InnerRemoveCalc(bomb->GetCell(), 1, false));
  effects::burst(bomb, Ball::GetColor(color));
  sequence.first = act::sequence(
      call([this, bomb] { runParticlesAt(bomb, SharedFiles::getInstance()->GetStarsMagicParticle()); }),
      GetBurningExplodeAnimation(bomb));
  sequence.second = act::delay(kPopBeat);
}

void BaseBubblesMode::RemoveCombos(const BallList& victims) {
  if (victims.empty()) return;
  AddScore(static_cast<int>(victims.size() * (removalIndex + 1)) * PopScore());
  for (Ball* victim : victims) burnAway(victim, finishedRemoval(victim));
}

// Only a bubble that has no ice to lose ends its removal by wearing down the armour that has been hit.
BaseBubblesMode::Step BaseBubblesMode::finishedRemoval(Ball* ball) {
  if (ball->GetIceLevel() > 0) return {};
  return [this, ball] { SecondAnimationFinished(ball); };
}

void BaseBubblesMode::burnAway(Ball* ball, Step done) {
  RemoveBall(
      ball,
      {.first = GetBurningExplodeAnimation(ball), .second = act::delay(kPopBeat), .last = std::move(done)});
}

// The outermost layer of protection takes the hit.
BaseBubblesMode::EHit BaseBubblesMode::damageBubble(Ball* ball, RemovalSequence& sequence) {
  sequence.second = act::delay(kPopBeat);
  if (ball->GetShield() > 0) {
    ball->SetShield(ball->GetShield() - 1);
    sequence.first = act::delay(kShieldHitTime);
    return EHit::kShieldHit;
  }
  sequence.first = act::delay(kPopBeat);
  if (ball->GetSpreadingType() == Ball::kWater) {
    ball->SetSpreadingType(Ball::kNotSpreading);
    runParticlesAt(ball, SharedFiles::getInstance()->GetWaterSplashParticle());
    return EHit::kWaterCleared;
  }
  if (ball->GetIsSnow()) {
    effects::shatterSnow(ball);
    ball->SetIsSnow(false);
    spreadSnow(ball);
    return EHit::kSnowCleared;
  }
  return chipIce(ball);
}

BaseBubblesMode::EHit BaseBubblesMode::chipIce(Ball* ball) {
  const bool hadRibbon = ball->GetIceLevel() == Ball::kThickIce;
  if (hadRibbon) {
    effects::spinRibbon(ball);
    // On the next frame, when it is known whether ice that broke in the same removal has made the sound.
    ball->GetSprite()->runAction(call([] {
      if (std::exchange(SharedMembers::getInstance()->chainsSoundAllowed, false)) {
        playSound(SharedFiles::getInstance()->GetChainsSound());
      }
    }));
  } else {
    effects::shatterIce(ball);
  }
  ball->SetIceLevel(ball->GetIceLevel() - 1);
  ball->SetIsHint(false);
  return hadRibbon ? EHit::kIceCracked : EHit::kIceBroken;
}

void BaseBubblesMode::spreadSnow(const Ball* from) {
  BallList bare = bubblesAround(from->GetCell());
  std::erase_if(bare, [this](const Ball* ball) {
    return !isPoppableColor(ball->GetColor()) || ball->GetIsSnow() || isMatched(ball) ||
           view->GetDollsBubbleManager()->isDoll(ball);
  });
  for (int flake = 0; flake < kSnowFlakesPerHit && !bare.empty(); ++flake) takeRandom(bare)->SetIsSnow(true);
}

// Returns whether one of them is a cloud.
bool BaseBubblesMode::shakeNeighbors(const Ball* ball) {
  bool nextToCloud = false;
  for (Ball* neighbor : bubblesAround(ball->GetCell())) {
    if (neighbor->IsEmpty() || isMatched(neighbor)) continue;
    neighbor->runRecoilAnimation(ball->GetPosition());
    nextToCloud |= neighbor->GetIsCloud();
    if (neighbor->GetIsColorRandomizer() && std::ranges::count(randomizerList, neighbor) == 0) {
      randomizerList.push_back(neighbor);
      SharedMembers::getInstance()->colourRandomiserSetOff = true;
    }
  }
  return nextToCloud;
}

ActionPtr BaseBubblesMode::GetFirstExplodeAnim(Ball* ball, bool /*isLast*/) {
  const auto pop = [this, ball, tint = Ball::GetColor(ball)] {
    const float scale = ball->GetSprite()->getScale();
    explosionFrames.playOnce(boardNode(), boardPositionOf(ball), scale / 2)->setColor(tint);
    explosionGlints.playOnce(boardNode(), boardPositionOf(ball), scale);
  };
  return act::sequence(call(pop), act::delay(kPopBeat));
}

ActionPtr BaseBubblesMode::GetSecondExplodeAnim() {
  return act::delay(kPopBeat);
}

ActionPtr BaseBubblesMode::GetBurningExplodeAnimation(const Ball* ball) {
  return act::sequence(
      call([this, ball] { runParticlesAt(ball, SharedFiles::getInstance()->GetBurningParticle()); }),
      act::delay(kPopBeat));
}

void BaseBubblesMode::SecondAnimationFinished(Ball* ball) {
  HandleArmor();
  ball->updateSprite();
}

void BaseBubblesMode::HandleArmor() {
  for (Ball* ball : std::exchange(armorList, {})) {
    if (!ball->IsEmpty()) view->GetArmorBubbleManager()->ReduceArmorTo(ball, armorOf(ball) - 1);
  }
}

void BaseBubblesMode::OnExplodeLastBallRemovedEnd() {
  // Also here, or armour that a blast has hit would keep its shield when no other bubble of the removal
  // ends without ice, and lose it at some later pop.
  HandleArmor();
  handleElementsAfterExplodeBalls(false);
  const bool won = RemoveAdditional();
  scrollToNewTurn([this, won] {
    if (won) {  // The support check announces the win.
      touched = boardCleared = true;
    } else {
      view->TurnEnded(view->GetMyBall());
      CheckGameEnd(true);
    }
  });
}

}  // namespace puzzle
