#pragma once

#include <functional>
#include <string>

#include "Classes/services/ObserverList.h"
#include "Classes/shell/wallet/EPurchaseProduct.h"
#include "Classes/shell/wallet/ICoinsCountChanged.h"

/// The coin balance. It lives in the settings alone, and every change goes through here.
class Wallet {
 public:
  static constexpr const char* kCoinsKey = "coins";
  static constexpr int kStartingCoins = 30;
  /// What a player gets whom the backend has not seen before.
  static constexpr int kNewUserGift = 30;

  static Wallet* getInstance();

  int GetCoinsCount() const;
  /// Tells the observers of a change, but not the backend.
  void SetCoinsCount(int count);

  int GetProductPrice(EPurchaseProduct product) const;
  std::string GetProductName(EPurchaseProduct product) const;

  /// Pays for the product and delivers it, if the balance allows. `done` runs once, before this returns.
  /// `source` names the screen that sells it.
  void BuyProduct(EPurchaseProduct product, const std::function<void(ECoinsPurchaseStatus)>& done,
                  const std::string& source);
  /// Earns coins, with a sound. `source` names the occasion for analytics.
  void FoundCoins(int amount, const std::string& source);

  /// Observers are not owned, and must remove themselves before they go.
  void AddDelegate(ICoinsCountChanged* observer) { observers.add(observer); }
  bool RemoveDelegate(ICoinsCountChanged* observer) { return observers.remove(observer); }

 private:
  Wallet() = default;

  void changeBalance(int difference);
  void tellObservers();
  void reportPurchase(EPurchaseProduct product, int coinDelta);

  ObserverList<ICoinsCountChanged> observers;
};
