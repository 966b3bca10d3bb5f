// What each boost takes off the board, and how the special bubbles react to a shot.

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/rules/ArcadeBubblesMode.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

// Decides which bubbles a landed shot takes away and lets the special bubbles near the landing
// react. RemoveCalc fills matchList according to currentBoost, and RemoveBalls then removes what
// is listed, either all at once or, for a fireball, one bubble per call.
// handleElementsAfterExplodeBalls deals with randomizers, armour, colouring bombs and clouds. The
// steps share matchList and removalIndex, and pass the landing cell and the device flags through
// SharedMembers.
constexpr int kBombRadius = 2;
constexpr int kPaintRadius = 2;
constexpr int kSpatterWaves = 4;
constexpr float kSpatterGap = 0.085f;
constexpr float kBlastScale = 0.65f;

// These three share the blast frames and show one score label for the whole removal. Fireball and
// Armageddon burn instead, so they stay out.
bool isBlast(BoostTypes kind) {
  return kind == BoostTypes::Bomb || kind == BoostTypes::SuperBomb || kind == BoostTypes::DeathRow;
}

// A splash drowns the other sounds, and so does a device that went off.
void playRemovalSounds(const std::set<std::string>& sounds) {
  const SharedMembers* shared = SharedMembers::getInstance();
  const char* splash = SharedFiles::getInstance()->GetWaterSplashSound();
  if (sounds.contains(splash)) {
    playSound(splash);
  } else if (!shared->colourRandomiserSetOff && !shared->miniBombSetOff) {
    // Being a set, it plays a sound once however many bubbles asked for it.
    for (const std::string& sound : sounds) playSound(sound);
  }
}

// The mini bomb's sound wins if both devices went off. Both flags are then cleared, so this has to
// run after playRemovalSounds, which reads them to stay quiet.
void playDeviceSound() {
  SharedMembers* shared = SharedMembers::getInstance();
  if (shared->miniBombSetOff) {
    playSound(SharedFiles::getInstance()->GetSeismicBubbleSound());
  } else if (shared->colourRandomiserSetOff) {
    playSound(SharedFiles::getInstance()->GetRandomMineSound());
  }
  shared->miniBombSetOff = shared->colourRandomiserSetOff = false;
}

}  // namespace

// The blast cases replace matchList, while Multicolor adds to it and so needs it empty beforehand,
// as beginTurn leaves it.
void ArcadeBubblesMode::RemoveCalc(Cell start, int color, bool force) {
  switch (currentBoost) {
    case BoostTypes::Bomb: matchList = InnerRemoveCalc(start, kBombRadius, true); break;
    case BoostTypes::SuperBomb: matchList = InnerRemoveCalc(start, kBombRadius, false); break;
    case BoostTypes::DeathRow: matchList = InnerRemoveCalcDeathRow(start, 1); break;
    case BoostTypes::Multicolor: matchEveryColor(start); break;
    default: BaseBubblesMode::RemoveCalc(start, color, force);
  }
}

void ArcadeBubblesMode::matchEveryColor(Cell start) {
  // The landed bubble goes in once, before the loop, because it counts towards the group of every
  // colour.
  matchList.push_back(view->GetBubbleAtIndex(start));
  for (int color = kFirstNormalColor; color <= kLastNormalColor; ++color) {
    const size_t before = matchList.size();
    BaseBubblesMode::RemoveCalc(start, color, true);
    // With 4 bubbles listed before a colour's pass, growth to 5 is cut back to 4, because that one
    // bubble only pairs with the shot. Growth to 6 stays.
    if (matchList.size() == before + 1) matchList.pop_back();  // A pair is no group.
  }
}

void ArcadeBubblesMode::RemoveBalls() {
  if (matchList.empty()) {  // A black hole has swallowed the shot.
    OnExplodeLastBallRemovedEnd();
  } else if (currentBoost == BoostTypes::Fireball) {
    // Only the bubble at removalIndex goes now. The index then moves on, so the next call
    // continues with the following bubble.
    removeMatchedBall();
    ++removalIndex;
  } else if (isBlast(currentBoost)) {
    removeBlastedBubbles();
  } else if (currentBoost == BoostTypes::Armageddon) {
    removeAllMatched();
  } else {
    playRemovalSounds(removeAllMatched());
  }
  playDeviceSound();
}

// Returns the sounds that the bubbles ask for.
std::set<std::string> ArcadeBubblesMode::removeAllMatched() {
  std::set<std::string> sounds;
  // The size is read afresh each round, so bubbles added to matchList during the loop are handled
  // too. A range-for would be left with dangling iterators.
  for (size_t index = 0; index < matchList.size(); ++index) {
    // The two calls below take no argument, so the index must be set before them.
    removalIndex = index;
    CheckForAdditionalCombos();
    sounds.insert(removeMatchedBall());
  }
  sounds.erase("");
  if (sounds.contains(SharedFiles::getInstance()->GetChainsSound())) {
    SharedMembers::getInstance()->chainsSoundAllowed = false;
  }
  return sounds;
}

void ArcadeBubblesMode::removeBlastedBubbles() {
  if (currentBoost == BoostTypes::SuperBomb) {
    // Armour is stripped before removeAllMatched runs, so the super bomb's removal meets bare
    // bubbles. The other blasts skip this step.
    for (Ball* ball : matchList) view->GetArmorBubbleManager()->ReduceArmorTo(ball, 0);
  }
  showGain(view->GetBubbleAtIndex(SharedMembers::getInstance()->landingCell), [this] { removeAllMatched(); });
}

// Runs the step at once and labels the ball with the difference: a score going from 1200 to 1450
// shows 250. Points that the step adds later, from a delayed action, are not in the label.
void ArcadeBubblesMode::showGain(Ball* ball, const Step& scoring) {
  const int before = GetScore();
  scoring();
  if (GetScore() > before) ball->runScoreAnimation(GetScore() - before);
}

ActionPtr ArcadeBubblesMode::GetFirstExplodeAnim(Ball* ball, bool isLast) {
  const float scale = ball->GetBaseScale();
  if (isBlast(currentBoost)) {
    return call([=, this] {
      blastFrames.playOnce(view->GetExplosionsNode(), boardPositionOf(ball), kBlastScale * scale);
    });
  }
  // This test must come before the next one, which also matches Fireball. Every burnt bubble but
  // the last gets the short burn and a beat's wait; the last one falls through to the full burning
  // animation.
  if (currentBoost == BoostTypes::Fireball && !isLast) {
    return act::sequence(
        call([=, this] { fireballBurnFrames.playOnce(boardNode(), boardPositionOf(ball), scale); }),
        act::delay(kPopBeat));
  }
  if (currentBoost == BoostTypes::Fireball || currentBoost == BoostTypes::Armageddon) {
    return GetBurningExplodeAnimation(ball);
  }
  return BaseBubblesMode::GetFirstExplodeAnim(ball, isLast);
}

void ArcadeBubblesMode::handleElementsAfterExplodeBalls(bool removeAdditional) {
  // The list is emptied before the loop starts, so no randomizer in it can be set off again by a
  // later call.
  for (Ball* randomizer : std::exchange(randomizerList, {})) setOffRandomizer(randomizer);

  const BallList touching = bubblesAround(SharedMembers::getInstance()->landingCell);
  if (!isArmed()) dentArmor(touching);
  if (!isArmed()) setOffColoringBombs(touching);
  // Burning stands first in the condition so that clouds burn even when removeAdditional is false.
  // Unlike armour and colouring bombs, clouds also react while a boost is armed.
  if (burnClouds(touching) && removeAdditional) RemoveAdditional();
}

// Recolours the normal bubbles around it, drawing a secondary colour separately from the main one.
// The census is read after that, and the randomizer is discarded last because its cell and the
// animations still need it.
void ArcadeBubblesMode::setOffRandomizer(Ball* randomizer) {
  for (Ball* ball : bubblesAround(randomizer->GetCell(), kPaintRadius)) {
    if (!isNormalColor(ball->GetColor())) continue;
    ball->SetColor(view->GetNewColor());
    if (ball->GetSecondaryColor() != kEmpty) ball->SetSecondaryColor(view->GetNewColor());
    redrawSoon(ball);
  }
  for (const auto& [color, count] : view->GetColorCensus()) {
    view->runExplodeColorBombAnimation(randomizer, color, true);
  }
  discardBubble(randomizer);
}

// Takes one layer off each armoured bubble and plays a single sound for the group. Armour of 2 and
// 1 becomes 1 and 0, and that one zero is enough for the smash sound.
void ArcadeBubblesMode::dentArmor(const BallList& balls) {
  bool dented = false;
  bool smashed = false;
  for (Ball* ball : balls) {
    if (ball->IsEmpty() || armorOf(ball) == 0) continue;
    view->GetArmorBubbleManager()->ReduceArmorTo(ball, armorOf(ball) - 1);
    dented = true;
    smashed |= armorOf(ball) == 0;
  }
  const SharedFiles* files = SharedFiles::getInstance();
  if (dented) playSound(smashed ? files->GetShieldSmashSound() : files->GetShieldHitSound());
}

bool ArcadeBubblesMode::burnClouds(const BallList& balls) {
  bool burnt = false;
  for (Ball* ball : balls) {
    if (!ball->GetIsCloud()) continue;
    ball->GetSprite()->runAction(GetBurningExplodeAnimation(ball));
    discardBubble(ball);
    burnt = true;
  }
  if (burnt) playSound(SharedFiles::getInstance()->GetcloudHitSound());
  return burnt;
}

void ArcadeBubblesMode::setOffColoringBombs(const BallList& balls) {
  const SharedMembers* shot = SharedMembers::getInstance();
  bool painted = false;
  for (Ball* bomb : balls) {
    if (!bomb->GetIsColoringBomb()) continue;
    const Ball* landed = view->GetBubbleAtIndex(shot->landingCell);
    // The landed bubble may already have been removed with its group, in which case the remembered
    // colour of the shot is used. If that is empty too, the bomb only animates and keeps its
    // place.
    const int color = landed->IsEmpty() ? shot->lastShotColour : landed->GetColor();
    view->runExplodeColorBombAnimation(bomb, color, false);
    if (color == kEmpty) continue;
    paintAround(bomb, color);
    painted = true;
  }
  if (painted) playSound(SharedFiles::getInstance()->GetPaintBombSound());
}

void ArcadeBubblesMode::paintAround(Ball* bomb, int color) {
  for (Ball* ball : bubblesAround(bomb->GetCell(), kPaintRadius)) {
    if (!isNormalColor(ball->GetColor())) continue;
    ball->SetColor(color);
    redrawSoon(ball);
  }
  // The bomb becomes an ordinary bubble of the new colour, so it cannot go off again.
  bomb->SetIsColoringBomb(false);
  bomb->SetColor(color);
  bomb->updateSprite();
}

// New colours show one by one, as if the paint spattered.
void ArcadeBubblesMode::redrawSoon(Ball* ball) {
  // Draws from 0 to 3 give delays of 0, 0.085, 0.17 or 0.255 seconds. Only the picture waits; the
  // ball's colour has already changed, so matching sees it at once.
  const float delay = static_cast<float>(randomBelow(kSpatterWaves)) * kSpatterGap;
  ball->GetSprite()->runAction(act::sequence(act::delay(delay), call([ball] { ball->updateSprite(); })));
}

}  // namespace puzzle
