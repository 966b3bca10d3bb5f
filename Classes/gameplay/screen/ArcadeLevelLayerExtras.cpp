// What only some levels and players meet: start power-ups, extra shots, gifts and special bubbles.

#include <sstream>

#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/gameplay/screen/hud/PictureButton.h"
#include "Classes/gameplay/screen/popups/RewardPopups.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/wallet/EPurchaseProduct.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

// Covers what comes up in certain levels: start power-ups flying to the board, the button that
// sells extra shots, gifts found in play, and the effects of candy, colour-bomb and mini-bomb
// bubbles. A gift travels as a short text that fillGiftTable registers, FoundGift draws and
// grantGift splits up, shows and pays out. Whatever takes touch or controls here hands them back
// in a callback, so a lock is set just where such a callback is sure to have been handed over.
Vec2 randomPointBelowScreen() {
  return {randomBelow(static_cast<int>(visibleSize().width)), -ballWidth()};
}

/// Adds a sprite of that frame where `ball` is, and as large.
Sprite* addOver(const Ball* ball, const std::string& frame, Node* parent) {
  auto* sprite = Sprite::createWithSpriteFrameName(frame);
  sprite->setPosition(ball->GetPosition());
  sprite->setScale(ball->GetBaseScale());
  parent->addChild(sprite);
  return sprite;
}

// The frames are numbered from 1, so the loop runs from 1 to 8 inclusive. A sprite that starts on
// pt1.png, as the colour bomb's does, goes into the animation without a jump.
ActionPtr paintSplash() {
  std::vector<RefPtr<SpriteFrame>> frames;
  for (int number = 1; number <= 8; ++number) {
    frames.emplace_back(SpriteFrameCache::getInstance()->getSpriteFrameByName(format("pt%d.png", number)));
  }
  return act::animate(std::move(frames), 0.065f);
}

}  // namespace

void ArcadeLevelLayer::HandlePowerups(const SExtraArcadePowerups& powerups) {
  // All flights take the same time, so whichever lands gives touch back. One that finds no bubble takes none.
  const auto landed = [this] { ReleaseUI(); };
  for (int i = 0; i < powerups.randomMines; ++i) {
    // Touch goes off just when the call reports a flight; otherwise no landing would come to run
    // ReleaseUI.
    if (arcadeMode->AddRandomMine(landed, randomPointBelowScreen())) setTouchEnabled(false);
  }
  for (int i = 0; i < powerups.multicolorBubbles; ++i) {
    if (arcadeMode->AddRandomColor(kMulticolor, landed, randomPointBelowScreen())) setTouchEnabled(false);
  }
}

// Needs bodySprite for its measures, and must run before the first lockControls or unlockControls,
// since setControlsEnabled uses extraShotsMenu without a null check.
void ArcadeLevelLayer::initExtraSoots() {
  const Size body = bodySprite->getBoundingBox().size;
  extraShotsButton = createPictureButton(
      "extra_bubble_btn.png", 0.15f * body.width,
      [this](MenuItem*) { OpenPurchase(EPurchaseProduct::ExtraShots); }, Pulse::kOn);
  extraShotsButton->setPosition(0.2f * body.width,
                                body.height + extraShotsButton->getBoundingBox().size.height);

  // The text has to agree with kExtraShotsMoves, which BuyBoost adds to the moves.
  auto* label = BitmapLabel::create("+10", "title_font-export.fnt");
  // The label is a child of the button, so it is sized and centred by the button's unscaled
  // content size and shrinks along with it.
  label->scaleToWidth(extraShotsButton->getContentSize().width / 2);
  label->setPosition(extraShotsButton->getContentSize().center());
  extraShotsButton->addChild(label);

  extraShotsMenu = Menu::createAtOrigin({extraShotsButton});
  addChild(extraShotsMenu, kExtraShotsZ);
}

// TurnEnded shows the button when moves run low, and BuyBoost hides it after the purchase. This is
// separate from extraShotsMenu, which is switched with the other controls.
void ArcadeLevelLayer::showExtraShotsButton(bool shown) {
  extraShotsButton->setVisible(shown);
  extraShotsButton->setEnabled(shown);
}

void ArcadeLevelLayer::fillGiftTable() {
  for (BoostTypes kind : {BoostTypes::Fireball, BoostTypes::Bomb}) {
    // The enum value is written as a number because grantGift reads it back with >> and casts it
    // to BoostTypes. The last number is how many boosts are given.
    giftsManager.AddGift(1, format("Boost %d 1", static_cast<int>(kind)));
  }
  giftsManager.AddGift(30, "Points 3000");
  giftsManager.AddGift(9, "Points 5000");
  giftsManager.AddGift(3, "Points 20000");
}

void ArcadeLevelLayer::FoundGift() {
  BasePopUp* popup = createSurprisePopup(this);
  // The gift is granted before the null check, so the score or stock is paid even when there is no
  // popup. The functions that show the gift are then handed a null popup.
  grantGift(giftsManager.GetRandomGift(), popup);
  if (!popup) return;
  // Locking waits until the popup is known to exist, because the unlock comes from the end of its
  // flight.
  lockControls();
  addChild(popup, kPopupZ);
  flyThrough(popup, [this] { unlockControls(); });
}

void ArcadeLevelLayer::grantGift(const std::string& gift, BasePopUp* popup) {
  std::istringstream words(gift);
  std::string kind;
  int number = 0;
  int amount = 0;
  // "Points 3000" gives number 3000 and leaves amount at 0; a Boost text fills both. A text of
  // another kind matches neither branch and grants nothing.
  words >> kind >> number >> amount;
  if (kind == "Points") {
    showPointsGift(popup, number);
    arcadeMode->AddScore(number);
  } else if (kind == "Boost") {
    showBoostGift(popup, static_cast<BoostTypes>(number));
    grantBoosts(static_cast<BoostTypes>(number), amount);
  }
}

void ArcadeLevelLayer::grantBoosts(BoostTypes kind, int amount) {
  Boost stored(kind);
  // With a lantern in the level, its own Boost object is changed, so the next press on it sees the
  // new count. Otherwise a temporary object updates the stored stock.
  Boost& stock = GetLantern(kind) ? *lanterns[kind].boost : stored;
  // Loading first makes the gift add to what is stored: a stock of 2 and an amount of 1 are saved
  // as 3.
  stock.Load();
  stock.SetCount(stock.GetCount() + amount);
  stock.Save();
}

void ArcadeLevelLayer::OpenBoostUnlockPopupInLevel(BoostTypes kind, std::function<void()> done) {
  BasePopUp* popup = createBoostUnlockedPopup(this, kind, [this, done = std::move(done)] {
    OnPopUpClosed();
    if (done) done();
  });
  if (!popup) return;
  addChild(popup, kPopupZ);
  popup->Open();
}

void ArcadeLevelLayer::runExplodeCandyAnimation(Ball* candy, int flames) {
  constexpr float kFlightSeconds = 0.55f;
  const Lantern* lantern = GetLantern(BoostTypes::Fireball);
  // Without a Fireball lantern there is nowhere to fly, and the burst counter is not raised
  // either.
  if (!lantern) return;
  for (int i = 0; i < flames; ++i) {
    auto* flame = Sprite::createWithSpriteFrameName("fire_overlay.png");
    flame->setPosition(candy->GetWorldPosition());
    flame->setScale(1.25f * candy->GetBaseScale());
    // The flames leave one seventh of a flight apart, about 0.079 s. Flame 0 starts at once, flame
    // 3 after about 0.24 s, and each raises the burst counter as it lands, so the charge grows in
    // steps.
    flame->runAction(act::sequence(
        act::delay(static_cast<float>(i) * kFlightSeconds / 7),
        act::spawn(act::scaleTo(kFlightSeconds, 0.5f * candy->GetBaseScale()),
                   act::easeOut(0.55f, act::moveTo(kFlightSeconds, lantern->getButton()->getPosition()))),
        act::call([this] { arcadeMode->incBurstCounter(); }), act::removeSelf()));
    addAttemptEffect(flame, kOverControlsZ);
  }
}

void ArcadeLevelLayer::runExplodeColorBombAnimation(Ball* bomb, int color, bool randomRotation) {
  Sprite* splash = addOver(bomb, "pt1.png", bubblesNode);
  // addOver has already given the splash the ball's scale, so this makes it 2.5 times as large as
  // the ball's sprite scale.
  splash->setScale(2.5f * splash->getScale());
  splash->setColor(Ball::GetColor(color));
  splash->runAction(act::sequence(paintSplash(), act::removeSelf()));
  // The turn runs beside the sequence, not inside it, so it does not delay the splash or its
  // removal.
  if (randomRotation) splash->runAction(act::rotateTo(0.065f, static_cast<float>(randomBelow(360))));
}

// Three sprites overlap in time. The shell goes at 0.05 s, the crack fades in until then and goes
// at about 0.06 s, and the flash starts at 0.04 s, grows until 0.14 s and goes at about 0.15 s.
// Each removes itself.
void ArcadeLevelLayer::runExplodeMiniBombAnimation(Ball* bomb) {
  constexpr float kLinger = 0.0125f;
  Sprite* shell = addOver(bomb, "seismic.png", bubblesNode);
  shell->runAction(act::sequence(act::delay(0.05f), act::removeSelf()));

  Sprite* crack = addOver(bomb, "seismic_f2.png", bubblesNode);
  // Starting at zero opacity keeps the crack from showing in full before its fade begins; the
  // flash below needs the same during its delay.
  crack->setOpacity(0);
  crack->runAction(act::sequence(act::fadeIn(0.05f), act::delay(kLinger), act::removeSelf()));

  Sprite* flash = addOver(bomb, "seismic_f3.png", bubblesNode);
  flash->setOpacity(0);
  flash->runAction(act::sequence(act::delay(0.04f), act::spawn(act::fadeIn(0.1f), act::scaleBy(0.1f, 2)),
                                 act::delay(kLinger), act::removeSelf()));
}

}  // namespace puzzle
