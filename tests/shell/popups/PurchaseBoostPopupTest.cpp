/*
 * Checks the shop for boosts: when a tap buys, what it costs, and how the coin bar follows the
 * wallet. The fixture makes a shop for one product on the test screen and records purchases and
 * closing in one list, so their order can be checked. Balances are read both from the wallet and
 * from the label in the bar, since the bar catches up only after its animation. The last two tests
 * look at what the shop shares with its screen and with a second shop.
 */
#include "Classes/shell/popups/PurchaseBoostPopup.h"

#include "Classes/shell/wallet/Wallet.h"
#include "Classes/shell/widgets/CoinBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/PopupScreenTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PurchaseBoostPopupTest : public test::PopupScreenTest {
 protected:
  PurchaseBoostPopup* makeShop(Node* parent) {
    return PurchaseBoostPopup::Create(
        parent, PopupDirection::Horizontal, EPurchaseProduct::Bomb, [this] { events.emplace_back("closed"); },
        [this](EPurchaseProduct product) { events.push_back(wallet.GetProductName(product)); }, "level");
  }

  CoinBar& bar() const { return *CoinBar::find(screen); }
  std::string shownBalance() const { return static_cast<Label*>(bar().getChildByTag(4312))->getString(); }

  Wallet& wallet = *Wallet::getInstance();
  std::vector<std::string> events;
  RefPtr<PurchaseBoostPopup> shop = makeShop(screen);
};

TEST_F(PurchaseBoostPopupTest, SellsOnceAndOnlyWhenItStandsStill) {
  shop->Open();
  session.wait(0.6f);
  // The shop is still sliding in, so this tap must not buy and all 30 coins remain.
  session.tap("buy_btn");
  EXPECT_EQ(wallet.GetCoinsCount(), 30);

  settle();
  EXPECT_GT(bar().getBoundingBox().minX(), 0);
  const Vec2 button = dev::findButton("buy_btn").value();
  session.tap(button);
  // The second tap hits the same spot while the shop is closing. One price of 10 is taken, not
  // two, and the purchase is reported before the closing.
  session.tap(button);
  settle();
  EXPECT_EQ(shownBalance(), "20");
  EXPECT_THAT(events, ElementsAre("COTTON", "closed"));
  // The bar has left past the left edge, where it had come in when the shop opened.
  EXPECT_LT(bar().getBoundingBox().maxX(), 0);
}

TEST_F(PurchaseBoostPopupTest, StaysUsableWithTooFewCoins) {
  // One coin less than the price.
  wallet.SetCoinsCount(9);
  shop->Open();
  settle();
  tapAndSettle("buy_btn");
  EXPECT_EQ(wallet.GetCoinsCount(), 9);
  EXPECT_TRUE(shop->getChildByName("boost_price_font")->isShown());
  EXPECT_TRUE(dev::findButton("buy_btn"));
  tapAndSettle("x_btn");
  EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(PurchaseBoostPopupTest, ShowsThePanelAndPriceOfEachProduct) {
  using enum EPurchaseProduct;
  for (const auto& [product, panel, price] : {std::tuple(Fireball, 2, "12"),
                                              {DeathRow, 4, "20"},
                                              {SuperSwapMap, 5, "14"},
                                              {ExtraShots, 7, "13"},
                                              {Sniper, 0, "16"}}) {
    shop->SetProduct(product);
    shop->Open();
    for (int each = 1; each <= 7; ++each) {
      EXPECT_EQ(shop->getChildByName("boost" + std::to_string(each) + "_panel")->isVisible(), each == panel);
    }
    EXPECT_EQ(ui::find<TextWidget>(shop, "boost_price_font")->getText(), price);
    shop->Dismiss();
  }
}

TEST_F(PurchaseBoostPopupTest, ASecondShopUsesTheFirstOnesBar) {
  shop->Discard();
  shop = makeShop(screen);
  session.step();
  // The first shop is gone, but the bar on the screen still follows the wallet for the second.
  wallet.SetCoinsCount(77);
  EXPECT_EQ(shownBalance(), "77");
}

TEST_F(PurchaseBoostPopupTest, DoesNotKeepItsScreenAlive) {
  const WeakPtr<Layer> other = Layer::create();
  const WeakPtr<PurchaseBoostPopup> itsShop = makeShop(other);
  // Only weak pointers are left here, so one step is enough to free the layer and its shop unless
  // they hold each other.
  session.step();
  EXPECT_FALSE(other || itsShop);
  // A change of the balance must not reach the bar that went with the screen.
  wallet.SetCoinsCount(5);
}

}  // namespace
