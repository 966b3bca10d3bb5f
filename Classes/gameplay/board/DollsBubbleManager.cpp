/*
 * Keeps one record per bubble id, holding the doll's sprite and its image name. Because the key is
 * the id and not the bubble, a doll outlives a change of bubble: once another bubble carries the
 * id, `BallMoved` hangs the same sprite on it. `BallRemoved` drops the record, so a second call
 * for that id does nothing.
 */
#include "Classes/gameplay/board/DollsBubbleManager.h"

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteActions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr char kDollImage[] = "key.png";
constexpr float kDollWidth = 0.8f;

}  // namespace

void DollsBubbleManager::addDollbuble(Ball* ball) {
  // A second doll under the same id would overwrite the record and leave the first sprite on the
  // bubble with nothing to remove it.
  if (isDoll(ball)) return;
  Sprite* doll = Sprite::create(kDollImage);
  ball->addDecoration(doll, kDollWidth);
  dolls[ball->GetUID()] = {doll, kDollImage};
}

const DollsBubbleManager::SBallToFont* DollsBubbleManager::find(const Ball* ball) const {
  const auto record = dolls.find(ball->GetUID());
  return record == dolls.end() ? nullptr : &record->second;
}

bool DollsBubbleManager::isDoll(const Ball* ball) const {
  return find(ball) != nullptr;
}

Sprite* DollsBubbleManager::GetBaby(const Ball* ball) const {
  const SBallToFont* doll = find(ball);
  return doll ? doll->sprite.get() : nullptr;
}

const char* DollsBubbleManager::getTeddyFrameName(const Ball* ball) const {
  const SBallToFont* doll = find(ball);
  return doll ? doll->frameName : nullptr;
}

void DollsBubbleManager::BallRemoved(Ball* ball) {
  const auto record = dolls.find(ball->GetUID());
  if (record == dolls.end()) return;
  logDebug("dolls current %d", getAllDolls());
  record->second.sprite->stopAllActions();
  record->second.sprite->removeFromParent();
  // Erased last, because the sprite is reached through this record.
  dolls.erase(record);
  logDebug("dolls current %d", getAllDolls());
  playSound(SharedFiles::getInstance()->GetRescueSound());
}

void DollsBubbleManager::BallMoved(Ball* ball) {
  // `ball` must already carry the id of the doll's former bubble, or the look-up finds nothing.
  if (Sprite* doll = GetBaby(ball)) ball->addDecoration(doll, kDollWidth);
}

void DollsBubbleManager::clear() {
  // No rescue sound here: these dolls are dropped, not freed.
  for (const auto& [uid, doll] : dolls) doll.sprite->removeFromParent();
  dolls.clear();
}

void DollsBubbleManager::runRandomBlink(Sprite* doll) {
  const auto blink = [doll] {
    doll->runAction(act::animateNamed({"baby.png", "baby2.png", "baby1.png", "baby2.png", "baby.png"}, 0.2f));
    // Queues the next wait on the doll itself, so stopping the doll's actions ends the chain.
    runRandomBlink(doll);
  };
  doll->runAction(act::sequence(act::delay(static_cast<float>(7 + randomBelow(3))), act::call(blink)));
}

}  // namespace puzzle
