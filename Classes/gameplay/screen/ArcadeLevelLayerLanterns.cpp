// The boosts: charging and lighting their lanterns, arming them, and buying them.

#include <cmath>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/gameplay/state/SharedConstants.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/popups/PurchaseBoostPopup.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/wallet/CoinProducts.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

// Takes a boost from charge to cannon. A lantern that play has filled is entered in litLanterns
// and can be used once for free; a press on an unlit one arms from the owned stock, or opens the
// shop if there is none. The lanterns map holds one record per kind with two halves, the Lantern
// on screen and the Boost that counts the stock, and a record may have a Boost without a Lantern.
// After the shop closes, the remembered clickedLantern lets the same press be carried through.
constexpr int kExtraShotsMoves = 10;

}  // namespace

std::string ArcadeLevelLayer::GetBoostImage(BoostTypes kind) {
  switch (kind) {
    case BoostTypes::Bomb: return "bomb_empty.png";
    case BoostTypes::Fireball: return "fireball_empty.png";
    case BoostTypes::Sniper: return "gamescreen_boosts_sniper.png";
    case BoostTypes::Multicolor:
    case BoostTypes::PreLevelMulticolor: return "rainbow_empty.png";
    case BoostTypes::Armageddon: return "star.png";
    case BoostTypes::SuperBomb: return "boost_bomb.png";
    case BoostTypes::DeathRow: return "deathrow_empty.png";
    // A kind without a picture gives an empty string, so a caller has to check before using it as
    // a frame name.
    default: return {};
  }
}

void ArcadeLevelLayer::initLanternForLevel() {
  // The menu comes first because the lanterns are built into it. setControlsEnabled also relies on
  // it.
  controlsMenu = Menu::createAtOrigin();
  addChild(controlsMenu, kControlsZ);
  const float width = 0.24f * bodySprite->getBoundingBox().size.width;
  for (BoostTypes kind : LevelInitializer::GetActiveBoosts()) {
    // This fills in just the lantern half of the record. The boost half comes from
    // emptyBoostsInHand, and a press on an unlit lantern reads it without a null check.
    lanterns[kind].lantern = std::make_unique<Lantern>(
        kind, controlsMenu, width, [this](MenuItem* sender) { OnBoostClicked(sender, false); });
  }
}

ArcadeBubblesMode::BoostMap ArcadeLevelLayer::emptyBoostsInHand() {
  // New objects, because setting a count to 0 would save it over the stored stock.
  ArcadeBubblesMode::BoostMap boosts;
  for (BoostTypes kind : Lantern::kKinds) {
    // The records own these objects, while the returned map holds plain pointers to them. Another
    // call destroys the earlier ones, so whoever holds an older map must be given the new one.
    // Passing this makes changes of count arrive in OnCountChanged.
    lanterns[kind].boost = std::make_unique<Boost>(kind, this);
    boosts[kind] = lanterns[kind].boost.get();
  }
  return boosts;
}

void ArcadeLevelLayer::loadBoostsWithoutLantern() {
  for (const auto& [kind, record] : lanterns) {
    // Run this after emptyBoostsInHand, since each record must have its boost by now. Kinds with a
    // lantern are skipped; BuyBoost and grantBoosts load those later.
    if (!record.lantern) record.boost->Load();
  }
}

void ArcadeLevelLayer::repositionLanterns() {
  // A replay and the next level find them in place.
  auto* shared = SharedMembers::getInstance();
  // The exchange clears a request as it reads it, so one replay or one next level skips the
  // placing once and not for good.
  if (std::exchange(shared->replayRequested, false) || std::exchange(shared->nextRequested, false)) return;

  const Size body = bodySprite->getBoundingBox().size;
  // The bomb goes left and the fireball right of the cannon ball's home, equally far from it.
  // Truncating keeps the middle on whole coordinates: a body 1001 high gives 440, not 440.44.
  const Vec2 middle(std::trunc(myBallHome.x), std::trunc(0.44f * body.height));
  const Vec2 spread = body.at(0.31f, 0);
  if (Lantern* bomb = GetLantern(BoostTypes::Bomb)) bomb->placeAt(middle - spread, kBombArrowTag);
  if (Lantern* fireball = GetLantern(BoostTypes::Fireball)) {
    fireball->placeAt(middle + spread, kFireballArrowTag);
  }
}

Lantern* ArcadeLevelLayer::GetLantern(BoostTypes kind) const {
  // Uses find and not [], so asking about a kind does not add an empty record. The result is null
  // both for an unknown kind and for one that has a Boost but no lantern.
  const auto record = lanterns.find(kind);
  return record == lanterns.end() ? nullptr : record->second.lantern.get();
}

void ArcadeLevelLayer::forEachLantern(const std::function<void(Lantern&)>& visit) const {
  for (const auto& [kind, record] : lanterns) {
    if (record.lantern) visit(*record.lantern);
  }
}

void ArcadeLevelLayer::LanternUpCommon(BoostTypes kind, bool lit) {
  // insert reports false for a kind that is already lit, so lighting it twice does not start the
  // lantern's effect again.
  if (lit && !litLanterns.insert(kind).second) return;
  if (!lit) litLanterns.erase(kind);
  // The lit state is kept in litLanterns even for a kind that has no lantern to draw.
  if (Lantern* lantern = GetLantern(kind)) lit ? lantern->light() : lantern->putOut();
}

void ArcadeLevelLayer::BombLantern() {
  Lantern* lantern = GetLantern(BoostTypes::Bomb);
  if (!lantern || HasBombLantern()) return;
  // The bomb goes to full in one step; it has no partial charge like those that drawCharge shows.
  lantern->chargeTo(100, 0.25f);
  LanternUpCommon(BoostTypes::Bomb, true);
}

void ArcadeLevelLayer::DrawBurstSequence(int charge) {
  drawCharge(BoostTypes::Fireball, charge, SharedConstants::getInstance()->BurstSeqToFireball());
}

void ArcadeLevelLayer::DrawMultiColorSequence(int charge) {
  drawCharge(BoostTypes::Multicolor, charge, SharedConstants::getInstance()->BurstSeqToMultiColor());
}

void ArcadeLevelLayer::DrawDeathRowSequence(int charge) {
  drawCharge(BoostTypes::DeathRow, charge, SharedConstants::getInstance()->BurstSeqToDeathRow());
}

void ArcadeLevelLayer::drawCharge(BoostTypes kind, int charge, int fullCharge) {
  Lantern* lantern = GetLantern(kind);
  // A lit lantern is left alone, so a new charge that starts from low does not empty it before it
  // is used.
  if (!lantern || litLanterns.contains(kind)) return;
  // The level is a percentage worked out in floats: 3 of 8 gives 37.5, where whole-number division
  // would give 37. fullCharge must not be 0.
  lantern->chargeTo(100 * static_cast<float>(charge) / static_cast<float>(fullCharge), 0.2f);
}

void ArcadeLevelLayer::OnBoostClicked(MenuItem* sender, bool again) {
  // A menu press carries the kind in the sender's tag. A repeat after the shop has closed comes
  // with no sender and keeps the kind from the first press.
  if (!again) clickedLantern = sender ? static_cast<BoostTypes>(sender->getTag()) : kNoBoost;
  const BoostTypes kind = clickedLantern;
  // The lit lantern is tried first, so a free use goes before the owned stock.
  if (litLanterns.contains(kind)) return useLitLantern(kind);

  const auto record = lanterns.find(kind);
  if (record == lanterns.end()) return;
  // With stock in hand the controls fade just when arming succeeded. With none, the shop is
  // offered, but not on a repeat, which would reopen it right after it closed.
  if (record->second.boost->GetCount() > 0) {
    if (arm(kind, false)) showBoostControls(false);
  } else if (!again && !inputBlocked) {
    offerBoost(kind);
  }
}

// The callers act on the result: on false they leave the lantern, the arrow and the fading as they
// were. free tells the mode whether the use comes from a lit lantern or from the stock.
bool ArcadeLevelLayer::arm(BoostTypes kind, bool free) {
  switch (kind) {
    case BoostTypes::Bomb: return arcadeMode->setBomb(free);
    case BoostTypes::Fireball: return arcadeMode->setFireBall(free);
    case BoostTypes::Sniper: return arcadeMode->setSniper(free);
    case BoostTypes::Multicolor: return arcadeMode->setMulticolor(free);
    case BoostTypes::SuperBomb: return arcadeMode->setSuperBomb(free);
    case BoostTypes::DeathRow: return arcadeMode->setDeathRow(free);
    case BoostTypes::Armageddon: arcadeMode->armaggedon(); return false;  // It acts at once.
    default: return false;
  }
}

void ArcadeLevelLayer::useLitLantern(BoostTypes kind) {
  // Leaving before the lantern is put out means that a refused press does not cost the charge.
  if (!arm(kind, true)) return;
  if (Lantern* lantern = GetLantern(kind)) lantern->retireHint();
  if (kind == BoostTypes::Bomb || kind == BoostTypes::Fireball) swapArrow->setVisible(false);
  LanternUpCommon(kind, false);
}

void ArcadeLevelLayer::HideCancelBoost() {
  // After the end of the game the arrow and the lanterns are not brought back.
  if (!arcadeMode->IsGameOver()) showBoostControls(true);
}

void ArcadeLevelLayer::showBoostControls(bool shown) {
  swapArrow->setVisible(shown);
  forEachLantern([shown](Lantern& lantern) { lantern.setFaded(!shown); });
}

Vec2 ArcadeLevelLayer::GetBubbleSoapSniperPosition() const {
  // No sniper of its own comes on screen to shoot, so the soap bubble leaves the cannon, which wears the
  // sniper's sight while that boost is armed.
  return GetCannonPosition();
}

void ArcadeLevelLayer::offerBoost(BoostTypes kind) {
  lockControls();
  prepareShop(boostPopup, CoinProducts::ConvertBoostToProduct(kind), [this] { BuyBoostClosed(); });
  // The shop's closing callback gives the controls back, so if no shop could be made they have to
  // be given back here.
  boostPopup ? openLanternShop() : unlockControls();
}

void ArcadeLevelLayer::openLanternShop() {
  PopUpManager::getInstance()->Push(ELayersType::Level, boostPopup);
}

void ArcadeLevelLayer::OpenPurchase(EPurchaseProduct product) {
  prepareShop(purchasePopup, product, {});
  PopUpManager::getInstance()->Push(ELayersType::Level, purchasePopup);
}

void ArcadeLevelLayer::prepareShop(RefPtr<PurchaseBoostPopup>& shop, EPurchaseProduct product,
                                   std::function<void()> onClosed) {
  // A kept shop just changes its product, and the onClosed passed this time is dropped. That is
  // why boostPopup and purchasePopup are separate slots: the first goes on to BuyBoostClosed and
  // the second has nothing to do on closing.
  if (shop) return shop->SetProduct(product);
  shop = PurchaseBoostPopup::Create(
      this, PopupDirection::Horizontal, product, std::move(onClosed),
      [this](EPurchaseProduct bought) { BuyBoost(bought); }, "level");
}

void ArcadeLevelLayer::BuyBoost(EPurchaseProduct product) {
  if (product == EPurchaseProduct::ExtraShots) {
    playSound(SharedFiles::getInstance()->GetAddMovesSound());
    // A purchase with 5 moves left gives 15. The button then goes, as its offer has been taken.
    arcadeMode->SetCurrentMoves(arcadeMode->GetCurrentMoves() + kExtraShotsMoves);
    showExtraShotsButton(false);
    return;
  }
  // The wallet has added the boost to the stored stock.
  for (const auto& [kind, record] : lanterns) {
    if (record.lantern) record.boost->Load();
  }
}

void ArcadeLevelLayer::BuyBoostClosed() {
  unlockControls();
  // Without a purchase the lantern is not pressed again: it may have lit while the shop was open.
  const auto record = lanterns.find(clickedLantern);
  // A count above 0 is what shows that a boost was bought. Passing true keeps clickedLantern and
  // prevents a second offer.
  if (record != lanterns.end() && record->second.boost->GetCount() > 0) OnBoostClicked(nullptr, true);
}

void ArcadeLevelLayer::OnCountChanged(Boost* boost, int /*count*/) {
  // Stock without a lantern in this level is not written back from here.
  if (GetLantern(boost->GetType())) boost->Save();
}

}  // namespace puzzle
