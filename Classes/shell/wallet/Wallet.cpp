/*
 * Keeps the coin balance in the settings, sells products for it and reports the results to
 * observers, analytics and the backend. Purchases and finds both pass through `changeBalance` to
 * `SetCoinsCount`, which does the writing. A purchase checks the price, delivers, charges, answers
 * the caller and only then reports to the backend.
 */
#include "Classes/shell/wallet/Wallet.h"

#include <algorithm>

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/CoinProducts.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kEconomyCategory = "Economy";

}  // namespace

Wallet* Wallet::getInstance() {
  // Never destroyed, so observers can still remove themselves during shutdown, and a late backend
  // answer finds the wallet alive.
  static auto* instance = new Wallet;
  return instance;
}

int Wallet::GetCoinsCount() const {
  return std::max(Settings::getInstance()->getInt(kCoinsKey, kStartingCoins), 0);
}

void Wallet::SetCoinsCount(int count) {
  // The backend's count is below 0 when it has missed gains that were then spent.
  count = std::max(count, 0);
  if (count == GetCoinsCount()) return;
  Settings::getInstance()->setInt(kCoinsKey, count);
  tellObservers();
}

int Wallet::GetProductPrice(EPurchaseProduct product) const {
  // A base price of 20 at a multiplier of 2 costs 40; a result too large for an int is held at its
  // limit.
  return saturate<int>(CoinProducts::GetBasePrice(product) * puzzle::GameCenter::getPriceMultiplier());
}

std::string Wallet::GetProductName(EPurchaseProduct product) const {
  return CoinProducts::GetName(product);
}

void Wallet::BuyProduct(EPurchaseProduct product, const std::function<void(ECoinsPurchaseStatus)>& done,
                        const std::string& /*source*/) {
  // Read once, so that the check and the charge use the same price.
  const int price = GetProductPrice(product);
  if (GetCoinsCount() < price) {
    if (done) done(ECoinsPurchaseStatus::NotEnoughCoins);
    return;
  }
  const int coinDelta = saturatedDifference(0, price);
  CoinProducts::ProvideContent(product);
  // Charged before `done` runs, so the callback already sees the new balance.
  changeBalance(coinDelta);
  if (done) done(ECoinsPurchaseStatus::Bought);
  reportPurchase(product, coinDelta);
}

void Wallet::FoundCoins(int amount, const std::string& source) {
  Analytics::getInstance()->trackEvent(kEconomyCategory, "Source", source, amount);
  puzzle::playSound(puzzle::SharedFiles::getInstance()->GetSurpriseSound());
  changeBalance(amount);
  // The backend gets the difference, not the balance: a find of 5 sends 5, a purchase for 12 sends
  // -12.
  BubblesClient::getInstance()->buUpdateServerData({}, 0, amount, nullptr, false);
}

// When the balance moves, observers are told twice, by `SetCoinsCount` and again here, so they
// must cope with a repeated count.
void Wallet::changeBalance(int difference) {
  SetCoinsCount(saturatedSum(GetCoinsCount(), difference));
  // Observers hear of every purchase and find, also of one that is worth nothing.
  tellObservers();
}

void Wallet::tellObservers() {
  observers.forEach(
      [this](ICoinsCountChanged& observer) { observer.OnCoinsCountChanged(this, GetCoinsCount()); });
}

void Wallet::reportPurchase(EPurchaseProduct product, int coinDelta) {
  BubblesClient* client = BubblesClient::getInstance();
  // Offline or without a user the sale still stands on the device, but neither the backend nor
  // analytics hears of it.
  if (!client->buHasInternetConnection() || FBUserDefault::getInstance()->getUser().empty()) return;

  const auto trackIfLegal = [this, product](const buUpdateData& answer, fbEErrorCode code) {
    if (code != fbEErrorCode::Success || !answer.legal) return;
    Analytics::getInstance()->trackEvent(kEconomyCategory, "Paid", GetProductName(product),
                                         GetProductPrice(product));
  };
  client->buUpdateServerData({}, 0, coinDelta, trackIfLegal, false);
}
