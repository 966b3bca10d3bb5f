#pragma once

#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/wallet/EPurchaseProduct.h"
#include "Classes/shell/wallet/ICoinsCountChanged.h"

/// Sells one product for coins, with the balance on a bar beside it. A screen keeps one for all its sales.
class PurchaseBoostPopup : public BasePopUp, public ICoinsCountChanged {
 public:
  /// Runs once the product is paid for, before the popup closes. It grants what the wallet does not deliver.
  using BoughtCallback = std::function<void(EPurchaseProduct)>;

  /// Adds the popup to `parent`. `source` names the screen for the wallet.
  static PurchaseBoostPopup* Create(Node* parent, PopupDirection direction, EPurchaseProduct product,
                                    Callback closeCallback, BoughtCallback onBought, std::string source,
                                    engine::RefPtr<BasePopUp>* ownerSlot = nullptr);
  ~PurchaseBoostPopup() override;

  /// Shows from the next opening on.
  void SetProduct(EPurchaseProduct newProduct) { product = newProduct; }

  void Open(Callback onOpening = {}) override;
  void OnCoinsCountChanged(Wallet* wallet, const int& count) override;

 protected:
  void onStartedClosing() override;

 private:
  void setUpShop();
  void showProduct();
  void PurchaseButtonClicked();
  void handlePurchaseResult(ECoinsPurchaseStatus status);

  EPurchaseProduct product = EPurchaseProduct::ExtraTime;
  BoughtCallback onBought;
  std::string source;
};
