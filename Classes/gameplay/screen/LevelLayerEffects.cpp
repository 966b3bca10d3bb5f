// Particles, banners and the other things that the screen shows over the board.

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/screen/LevelLayer.h"
#include "Classes/gameplay/screen/ParticleBatches.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace puzzle {
namespace {

// Shows particles, banners and visiting characters over the board. The two banners are made once,
// hidden, and reused by every attempt, with `stopEffects` silencing them in between. Characters
// are made on their first visit and found again by tag; one whose armature is not loaded is
// skipped, and whoever waits for it goes on at once. Positions on the board are converted to world
// space before the particles get them.
constexpr int kGuestZOrder = 100;
constexpr float kGuestTravelSeconds = 0.4f;
constexpr int kWinningDogTag = 10195;
constexpr int kLivingDogTag = 10196;
constexpr int kDragonTag = 10197;
constexpr int kSniperTag = 10198;

/// The characters that visit the screen are optional: null when the package has none of that name.
Armature* findGuest(Node* screen, const char* name, int tag, Vec2 entrance) {
  // A guest already on the screen stays where it is, and `entrance` is ignored. The cast relies on
  // these tags being given to armatures alone.
  if (Node* guest = screen->getChildByTag(tag)) return static_cast<Armature*>(guest);
  if (!ArmatureDataManager::getInstance()->getArmatureData(name)) return nullptr;
  Armature* guest = Armature::create(name);
  guest->scaleToWidth(3 * ballWidth());
  guest->setPosition(entrance);
  screen->addChild(guest, kGuestZOrder, tag);
  return guest;
}

Vec2 belowScreen() {
  return {visibleSize().width / 2, -3 * ballWidth()};
}

void sendGuest(Armature* guest, const char* movement, Vec2 goal, std::function<void()> done) {
  // Keeps the caller's chain of steps going when there is nobody to show.
  if (!guest) return done();
  guest->play(movement);
  // Drops a trip still under way together with its `done`, which then never runs. The new trip
  // starts from wherever the guest is.
  guest->stopAllActions();
  guest->runAction(act::sequence(act::moveTo(kGuestTravelSeconds, goal), act::call(std::move(done))));
}

}  // namespace

ParticleSystem* LevelLayer::RunParticles(const std::string& name, Vec2 position, bool inBoardSpace,
                                         int zOrder) {
  // Converted once, at the call. With the board at a height of 200, the board point (100, 300)
  // becomes (100, 500).
  return particles->run(name, inBoardSpace ? bubblesNode->convertToWorldSpace(position) : position, zOrder);
}

ParticleSystem* LevelLayer::RunExplosionParticles(const std::string& name, Vec2 position, Color tint) {
  return particles->runRing(name, bubblesNode->convertToWorldSpace(position), tint);
}

void LevelLayer::createBanners() {
  magicAnimation = Armature::create("magictime2");
  magicAnimation->scaleToWidth(10 * ballWidth());
  magicAnimation->setPosition(visibleSize().width / 1.75f, visibleSize().height / 2);
  // The banner hides itself when its movement completes, so `DrawMagicTime` only has to show it.
  magicAnimation->setMovementCallback(hideArmatureCallbackListener);

  comboSprite = Sprite::create("bubble_drop.png");
  comboSprite->setPosition(visibleSize().center());

  magicAnimation->setVisible(false);
  comboSprite->setVisible(false);
  // Behind the board, which is empty by then: the bonus shots fly up through the middle of the banner and
  // burst there, so in front of them it would hide what it celebrates.
  addChild(magicAnimation, kBoardZ - 1);
  addChild(comboSprite, kEffectsZ);
}

void LevelLayer::stopEffects() {
  particles->stopAll();
  magicAnimation->setVisible(false);
  // The sequence of the combo banner may still hold its call to `CheckLanterns`, and by the time
  // `tearDownBoard` comes here the rules are gone.
  comboSprite->stopAllActions();
  comboSprite->setVisible(false);
}

void LevelLayer::DrawCombo(int count) {
  // The banner is visible for about 1.8 seconds. A combo that comes meanwhile is ignored: it
  // neither restarts the banner nor waits for it.
  if (count < SharedConstants::getInstance()->ComboCountToBomb() || comboSprite->isVisible()) return;
  comboSprite->scaleToWidth(0.7f * visibleSize().width);
  // The full size, taken before the sprite shrinks to its starting scale. It is measured anew each
  // time, as the last run ended at scale 0.
  const float scale = comboSprite->getScale();
  comboSprite->setScale(0.1f);
  comboSprite->setVisible(true);
  // The lanterns are checked 0.15 seconds in, just before the banner springs up past its full size
  // and settles.
  comboSprite->runAction(act::sequence(
      act::delay(0.15f), act::call([this] { rules->CheckLanterns(); }), act::scaleTo(0.09f, 0.9f * scale),
      act::scaleTo(0.06f, 1.1f * scale), act::scaleTo(0.06f, scale), act::delay(1.2f),
      act::scaleTo(0.06f, 1.1f * scale), act::scaleTo(0.15f, 0), act::hide()));
  playSound(SharedFiles::getInstance()->GetBubbleDropSound());
}

void LevelLayer::DrawMagicTime() {
  magicAnimation->setVisible(true);
  magicAnimation->playWithNames({"Animation1"});
  // Slows the movement to about 0.71 of its speed for bubbles wider than 76, and to about 0.63 for
  // the rest.
  magicAnimation->setSpeedScale(1.3f / (ballWidth() > 76 ? 1.84f : 2.08f));
}

void LevelLayer::hideArmatureCallbackListener(Armature* armature, MovementEvent event, const std::string&) {
  // Other events are let through without effect.
  if (event == MovementEvent::Complete) armature->setVisible(false);
}

void LevelLayer::HideTutorialArrows() {
  // `std::pair` turns both texts into plain character pointers, so the two entries share one type
  // although their lengths differ.
  for (const auto& [tag, key] : {std::pair{kFireballArrowTag, "arrow_lantern_fireball_deactive"},
                                 std::pair{kBombArrowTag, "arrow_lantern_bomb_deactive"}}) {
    Node* arrow = getChildByTag(tag);
    // A key is written only when its arrow was on show, so later calls leave the settings alone.
    if (!arrow || !arrow->isVisible()) continue;
    arrow->setVisible(false);
    engine::Settings::getInstance()->setBool(key, false);
  }
}

void LevelLayer::DragonFireballAnimation(bool show, std::function<void()> done) {
  Armature* dragon = findGuest(this, "dragon", kDragonTag, belowScreen());
  // Leaving takes the same 0.4 seconds even if the dragon was never called up: it is then made
  // below the screen and `done` still waits.
  sendGuest(dragon, "dragonFlying", show ? cannonPosition : belowScreen(), std::move(done));
}

void LevelLayer::SniperAnimation(bool show, std::function<void()> done) {
  Armature* sniper = findGuest(this, "sniper", kSniperTag, belowScreen());
  sendGuest(sniper, "Animation2", show ? cannonPosition : belowScreen(), std::move(done));
}

void LevelLayer::runDollAnimation(const std::string& movement) {
  const Vec2 besideBody = bodySprite->getBoundingBox().size.at(0.15f, 1);
  // "win" has a dog of its own, and all other movements share a second one.
  const int tag = movement == "win" ? kWinningDogTag : kLivingDogTag;
  if (Armature* dog = findGuest(this, "baloon_dog", tag, besideBody)) dog->play(movement);
}

// Plays the movement, then schedules itself again without end. The action runs on the armature, so
// the captured pointer is used only while that exists. Call it once per armature, or two chains
// run side by side.
void LevelLayer::runMainAnimation(Armature* armature) {
  armature->play("live_animaiton");
  // A draw of 2 gives a pause of 4.8 seconds. The draw keeps the fidgeting from looking regular.
  const float pause = 2.8f + static_cast<float>(randomBelow(3));
  armature->runAction(
      act::sequence(act::delay(pause), act::call([armature] { runMainAnimation(armature); })));
}

}  // namespace puzzle
