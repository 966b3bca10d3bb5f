#pragma once

#include "Classes/shell/wallet/BoostTypes.h"
#include "Classes/shell/wallet/EPurchaseProduct.h"

class ICountChanged;

/// The product table of the coin economy, and the delivery of what was bought.
class CoinProducts {
 public:
  /// The pre-level boosts are plain counters in the settings.
  static constexpr const char* kSuperAimAmountKey = "super_aim_amount";
  static constexpr const char* kSuperSwapAmountKey = "super_swap_amount";
  static constexpr int kStartingPreLevelAmount = 2;

  /// `ExtraTime` for a kind that is not sold.
  static EPurchaseProduct ConvertBoostToProduct(BoostTypes kind);
  static int GetProductAmount(EPurchaseProduct product);
  static int GetBasePrice(EPurchaseProduct product);
  static const char* GetName(EPurchaseProduct product);

  /// Adds the product to the saved inventory. Extra time and moves are for the buyer to grant.
  static void ProvideContent(EPurchaseProduct product, ICountChanged* listener = nullptr);
};
