/*
 * Runs the sale of one product in a popup. Creation loads the layout, stores the product and then
 * sets up the shop, which listens to the wallet from there until its destructor. A tap on the buy
 * button goes to the wallet, whose answer comes back to the popup and either shows an error, or
 * grants the product and closes. The coin bar is looked up on the screen at each use, since it may
 * be absent.
 */
#include "Classes/shell/popups/PurchaseBoostPopup.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/shell/wallet/Wallet.h"
#include "Classes/shell/widgets/CoinBar.h"
#include "engine/core/Format.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace {

constexpr const char* kBuyButton = "buy_btn";
constexpr int kPanelCount = 7;
constexpr int kNoPanel = 0;

// The map variants share the panels of their plain products. A product without a panel gives 0,
// which matches none of the panels counted from 1, so `showProduct` hides them all.
int panelOf(EPurchaseProduct product) {
  switch (product) {
    case EPurchaseProduct::Bomb: return 1;
    case EPurchaseProduct::Fireball: return 2;
    case EPurchaseProduct::Multicolor: return 3;
    case EPurchaseProduct::DeathRow: return 4;
    case EPurchaseProduct::SuperSwap:
    case EPurchaseProduct::SuperSwapMap: return 5;
    case EPurchaseProduct::SuperAim:
    case EPurchaseProduct::SuperAimMap: return 6;
    case EPurchaseProduct::ExtraShots: return 7;
    default: return kNoPanel;
  }
}

}  // namespace

PurchaseBoostPopup* PurchaseBoostPopup::Create(Node* parent, PopupDirection direction,
                                               EPurchaseProduct product, Callback closeCallback,
                                               BoughtCallback onBought, std::string source,
                                               RefPtr<BasePopUp>* ownerSlot) {
  auto* shop = makeAutoreleased<PurchaseBoostPopup>();
  if (!shop->BasePopUp::Create(parent, "boost_shop.json", direction, "x_btn", std::move(closeCallback),
                               {.ownerSlot = ownerSlot})) {
    return nullptr;
  }
  // These fields must be set before `setUpShop`, which already shows the panel and price of
  // `product`.
  shop->product = product;
  shop->onBought = std::move(onBought);
  shop->source = std::move(source);
  shop->setUpShop();
  parent->addChild(shop, kZOrder);
  return shop;
}

// The wallet keeps a plain pointer to this popup, so it has to be withdrawn here.
PurchaseBoostPopup::~PurchaseBoostPopup() {
  Wallet::getInstance()->RemoveDelegate(this);
}

void PurchaseBoostPopup::setUpShop() {
  Wallet::getInstance()->AddDelegate(this);
  showProduct();
  ui::onClick(this, kBuyButton, [this] { PurchaseButtonClicked(); });
  // Gives the button the same state that `handlePurchaseResult` restores after an attempt to buy.
  BeforePurchasingAction(kBuyButton);
  const CoinBar* bar = CoinBar::find(GetScreen());
  (bar ? bar : CoinBar::create(GetScreen()))->keepClear(*this);
}

void PurchaseBoostPopup::showProduct() {
  for (int panel = 1; panel <= kPanelCount; ++panel) {
    ui::setVisible(this, format("boost%d_panel", panel), panel == panelOf(product));
  }
  ui::setNumber(this, "boost_price_font", Wallet::getInstance()->GetProductPrice(product));
}

void PurchaseBoostPopup::Open(Callback onOpening) {
  // `SetProduct` changes only the field, so the panel and price are brought up to date here.
  showProduct();
  BasePopUp::Open(std::move(onOpening));
  CoinBar* bar = CoinBar::find(GetScreen());
  // The popup may be closing by the time the base call returns. Sliding the bar in then would work
  // against `onStartedClosing`, which slides it out.
  if (bar && !IsClosing()) bar->slideIn();
}

void PurchaseBoostPopup::onStartedClosing() {
  if (CoinBar* bar = CoinBar::find(GetScreen())) bar->slideOut();
}

void PurchaseBoostPopup::OnCoinsCountChanged(Wallet*, const int& count) {
  if (CoinBar* bar = CoinBar::find(GetScreen())) bar->setCount(count);
}

void PurchaseBoostPopup::PurchaseButtonClicked() {
  // The tap that opened the shop is easily doubled; nothing is sold until the shop stands still.
  if (hasRunningActions()) return;
  puzzle::playSound(puzzle::SharedFiles::getInstance()->GetMenuButtonSound());
  PurchasingAction(kBuyButton);
  // The wallet answers before `BuyProduct` returns, and that answer can close the popup. This
  // reference keeps the object alive until the call is over.
  const RefPtr<PurchaseBoostPopup> keepAlive = this;
  Wallet::getInstance()->BuyProduct(
      product, [this](ECoinsPurchaseStatus status) { handlePurchaseResult(status); }, source);
}

void PurchaseBoostPopup::handlePurchaseResult(ECoinsPurchaseStatus status) {
  // The button is restored whatever the answer. With `NotEnoughCoins` nothing else happens, and
  // the popup stays open.
  BeforePurchasingAction(kBuyButton);
  if (status == ECoinsPurchaseStatus::NoInternet) {
    ShowError("No internet connection.", "Please check your internet \n connection and try again", false);
  } else if (status == ECoinsPurchaseStatus::Bought) {
    puzzle::playSound(puzzle::SharedFiles::getInstance()->GetBuyBSound());
    if (onBought) onBought(product);
    CloseWithPresetCallback();
  }
}
