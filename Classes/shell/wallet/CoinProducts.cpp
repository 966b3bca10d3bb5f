/*
 * Holds the table of what coins buy and writes a purchase into the settings. Prices, names and
 * amounts are read from the row that `lookUp` finds. Delivery takes the same row and picks a boost
 * count, the life level or a pre-level counter, and the first-purchase event is marked only if one
 * of these applied. The coin balance is not touched here; the wallet charges for the product.
 */
#include "Classes/shell/wallet/CoinProducts.h"

#include <algorithm>
#include <optional>

#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/shell/wallet/Boost.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr float kFullLifeLevel = 100;

// A row with `boost` set adds `amount` to that boost: `SNIPER` adds 3. The other rows ignore
// `amount` on delivery, so `SuperAim` has 0 here and still adds one to its counter.
struct Product {
  EPurchaseProduct id;
  const char* name;
  int basePrice;
  int amount;
  std::optional<BoostTypes> boost = std::nullopt;
};

// Both searches stop at the first match, so an id or a boost kind may stand in one row only. The
// wallet sends the names to analytics.
constexpr Product kProducts[] = {
    {EPurchaseProduct::ExtraTime, "EXTRA_TIME", 8, 1},
    {EPurchaseProduct::ExtraShots, "EXTRA_SHOTS", 13, 1},
    {EPurchaseProduct::Magic, "MAGIC", 14, 1, BoostTypes::Magic},
    {EPurchaseProduct::Sniper, "SNIPER", 16, 3, BoostTypes::Sniper},
    {EPurchaseProduct::Fireball, "FIREBALL", 12, 1, BoostTypes::Fireball},
    {EPurchaseProduct::Multicolor, "MULTICOLOR", 12, 1, BoostTypes::Multicolor},
    {EPurchaseProduct::FullLife, "FULL_LIVE", 9, 1},
    {EPurchaseProduct::DeathRow, "", 20, 1, BoostTypes::DeathRow},
    {EPurchaseProduct::OutOfMoves, "OUT_OF", 15, 0},
    {EPurchaseProduct::Bomb, "COTTON", 10, 1, BoostTypes::Bomb},
    {EPurchaseProduct::SuperAim, "PRODUCT_SUPER_AIM", 15, 0},
    {EPurchaseProduct::SuperSwap, "PRODUCT_SUPER_SWAP", 17, 0},
    {EPurchaseProduct::SuperAimMap, "PRODUCT_SUPER_AIM_MAP", 12, 0},
    {EPurchaseProduct::SuperSwapMap, "PRODUCT_SUPER_SWAP_MAP", 14, 0},
};

/// A number that is not listed is a nameless product that costs and gives nothing.
Product lookUp(EPurchaseProduct id) {
  const Product* product = std::ranges::find(kProducts, id, &Product::id);
  return product != std::end(kProducts) ? *product : Product{id, "", 0, 0};
}

void addBoosts(BoostTypes kind, int amount, ICountChanged* listener) {
  Boost boost(kind, listener);
  // A new `Boost` starts at 0, so without this `Save` would overwrite the stock with `amount`
  // alone. The listener hears of the loaded count and then of the sum, and gets a pointer to a
  // local object that it must not keep.
  boost.Load();
  boost.SetCount(saturatedSum(boost.GetCount(), amount));
  boost.Save();
}

void addPreLevelBoost(const char* key) {
  Settings* settings = Settings::getInstance();
  // A counter that was never saved stands for 2, so the first purchase stores 3.
  settings->setInt(key, saturatedSum(settings->getInt(key, CoinProducts::kStartingPreLevelAmount), 1));
}

/// Returns whether the product has anything to deliver.
bool deliver(const Product& product, ICountChanged* listener) {
  if (product.boost) {
    addBoosts(*product.boost, product.amount, listener);
  } else if (product.id == EPurchaseProduct::FullLife) {
    // Sets the level instead of adding to it, so buying twice has no further effect.
    Settings::getInstance()->setFloat("life_level", kFullLifeLevel);
  } else if (product.id == EPurchaseProduct::SuperAim) {
    addPreLevelBoost(CoinProducts::kSuperAimAmountKey);
  } else if (product.id == EPurchaseProduct::SuperSwap) {
    addPreLevelBoost(CoinProducts::kSuperSwapAmountKey);
  } else {
    // Reached by `ExtraTime`, `ExtraShots`, `OutOfMoves`, both map variants and unlisted numbers;
    // nothing is saved for them.
    return false;
  }
  return true;
}

}  // namespace

EPurchaseProduct CoinProducts::ConvertBoostToProduct(BoostTypes kind) {
  // Rows without a boost hold an empty optional, which equals no kind. `Armageddon` has no row and
  // so gives `ExtraTime`.
  const Product* product = std::ranges::find(kProducts, std::optional(kind), &Product::boost);
  return product != std::end(kProducts) ? product->id : EPurchaseProduct::ExtraTime;
}

int CoinProducts::GetProductAmount(EPurchaseProduct product) {
  return lookUp(product).amount;
}

int CoinProducts::GetBasePrice(EPurchaseProduct product) {
  return lookUp(product).basePrice;
}

const char* CoinProducts::GetName(EPurchaseProduct product) {
  return lookUp(product).name;
}

void CoinProducts::ProvideContent(EPurchaseProduct product, ICountChanged* listener) {
  if (deliver(lookUp(product), listener)) puzzle::markFirstTime(puzzle::kFteBoughtProduct);
}
