/*
 * Checks the wallet and the boosts it sells: prices, balance limits, observers, saved counts, and
 * what the host and the backend are told. The fixture sends a purchase through the wallet and
 * hands back its one status, while saved boosts are read afresh from storage, so a test sees what
 * was written and not what an object still holds in memory.
 */
#include <climits>

#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/wallet/CoinProducts.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

// Notes the counts of wallets and boosts in one list. The count is noted before react runs, so a
// test can change the observers in the middle of a notification.
struct Observer : ICoinsCountChanged, ICountChanged {
  void OnCoinsCountChanged(Wallet*, const int& count) override { OnCountChanged(nullptr, count); }
  void OnCountChanged(Boost*, int count) override {
    heard.push_back(count);
    if (react) react();
  }

  std::vector<int> heard;
  std::function<void()> react;
};

int savedCount(BoostTypes kind) {
  Boost boost(kind);
  boost.Load();
  return boost.GetCount();
}

class WalletTest : public test::ServicesTest {
 protected:
  // The status has to arrive exactly once and before BuyProduct returns, as the list is read right
  // after it. With no status, at(0) throws instead of reading past the end.
  ECoinsPurchaseStatus buy(EPurchaseProduct product) {
    std::vector<ECoinsPurchaseStatus> statuses;
    wallet->BuyProduct(
        product, [&](ECoinsPurchaseStatus status) { statuses.push_back(status); }, "level");
    EXPECT_EQ(statuses.size(), 1u);
    return statuses.at(0);
  }
};

TEST_F(WalletTest, SellsEachBoostForExactlyItsPrice) {
  const std::tuple<BoostTypes, int, int> offers[] = {
      {BoostTypes::Bomb, 10, 1},       {BoostTypes::Fireball, 12, 1}, {BoostTypes::Sniper, 16, 3},
      {BoostTypes::Multicolor, 12, 1}, {BoostTypes::Magic, 14, 1},    {BoostTypes::DeathRow, 20, 1}};
  for (const auto& [kind, price, amount] : offers) {
    const EPurchaseProduct product = CoinProducts::ConvertBoostToProduct(kind);
    // One coin short of two purchases: at a price of 10 the 19 coins pay once, leave 9 and are
    // refused the second time.
    wallet->SetCoinsCount(2 * price - 1);
    EXPECT_EQ(buy(product), ECoinsPurchaseStatus::Bought);
    EXPECT_EQ(buy(product), ECoinsPurchaseStatus::NotEnoughCoins);
    EXPECT_EQ(wallet->GetCoinsCount(), price - 1);
    EXPECT_EQ(savedCount(kind), amount);

    // The exact price is enough, and the new amount adds to the saved one: Sniper goes from 3 to
    // 6.
    wallet->SetCoinsCount(price);
    EXPECT_EQ(buy(product), ECoinsPurchaseStatus::Bought);
    EXPECT_EQ(wallet->GetCoinsCount(), 0);
    EXPECT_EQ(savedCount(kind), 2 * amount);
  }
  EXPECT_EQ(CoinProducts::ConvertBoostToProduct(BoostTypes::Armageddon), EPurchaseProduct::ExtraTime);
}

TEST_F(WalletTest, CountsOnlyADeliveryAsTheFirstPurchase) {
  const auto* state = puzzle::SharedMembers::getInstance();
  // Bought alone does not set the first-purchase event. Neither the number 99 nor OutOfMoves sets
  // it, but SuperAim, which raises its stored amount, does.
  EXPECT_EQ(buy(static_cast<EPurchaseProduct>(99)), ECoinsPurchaseStatus::Bought);
  EXPECT_EQ(buy(EPurchaseProduct::OutOfMoves), ECoinsPurchaseStatus::Bought);
  EXPECT_FALSE(state->GetFTE(puzzle::kFteBoughtProduct));

  EXPECT_EQ(buy(EPurchaseProduct::SuperAim), ECoinsPurchaseStatus::Bought);
  EXPECT_TRUE(state->GetFTE(puzzle::kFteBoughtProduct));
  EXPECT_EQ(settings->getInt("super_aim_amount"), 3);
  EXPECT_EQ(wallet->GetCoinsCount(), 0);
}

TEST_F(WalletTest, TruncatesMultipliedPricesAndSaturatesSums) {
  host->setAnswer("getPriceMultiplier", HostResult::of(1.5));
  // The price is cut, not rounded: a base price of 13 times 1.5 is 19.5, which becomes 19.
  EXPECT_EQ(wallet->GetProductPrice(EPurchaseProduct::ExtraShots), 19);
  host->setAnswer("getPriceMultiplier", HostResult::of(1e300));
  EXPECT_EQ(wallet->GetProductPrice(EPurchaseProduct::ExtraShots), INT_MAX);

  wallet->FoundCoins(INT_MAX, "Daily");
  EXPECT_EQ(wallet->GetCoinsCount(), INT_MAX);
}

TEST_F(WalletTest, NeverHoldsLessThanNothing) {
  settings->setInt(Wallet::kCoinsKey, -5);
  EXPECT_EQ(wallet->GetCoinsCount(), 0);
  settings->setInt(Wallet::kCoinsKey, 30);
  wallet->FoundCoins(-50, "TicketsUpdate");
  EXPECT_EQ(settings->getInt(Wallet::kCoinsKey), 0);
}

TEST_F(WalletTest, TellsEachObserverThatIsStillThere) {
  Observer first, second;
  wallet->AddDelegate(&first);
  wallet->AddDelegate(&first);
  wallet->AddDelegate(&second);
  wallet->SetCoinsCount(30);
  wallet->FoundCoins(0, "Map");
  // Takes the second observer off while the wallet is still telling its observers of the 8, so a
  // plain walk over the list could call one that has just been removed.
  first.react = [&] { EXPECT_TRUE(wallet->RemoveDelegate(&second)); };
  wallet->SetCoinsCount(8);

  EXPECT_THAT(first.heard, ElementsAre(30, 8));
  EXPECT_THAT(second.heard, ElementsAre(30));
  EXPECT_FALSE(wallet->RemoveDelegate(&second));
}

TEST_F(WalletTest, ReportsGainsAndOnlinePurchasesToTheBackend) {
  beLoggedIn();
  backend.setState({.coins = 100});
  wallet->FoundCoins(5, "Map");
  buy(EPurchaseProduct::Sniper);
  // An offline purchase lowers the local balance alone: the backend ends at 89, while the wallet
  // has also paid 10 for Bomb and ends at 9.
  host->setOnline(false);
  buy(EPurchaseProduct::Bomb);
  test::finishRequests();

  EXPECT_EQ(backend.getState().coins, 100 + 5 - 16);
  EXPECT_EQ(wallet->GetCoinsCount(), 30 + 5 - 16 - 10);
  EXPECT_THAT(callsOf("trackEvent"), ElementsAre("Economy|Source|Map|5", "Economy|Paid|SNIPER|16"));
}

TEST(Boost, MeetsItsSavedCountOnlyInLoadAndSave) {
  Observer observer;
  Boost boost(BoostTypes::Fireball, &observer);
  EXPECT_FALSE(boost.Load());
  boost.SetCount(3);
  EXPECT_EQ(savedCount(BoostTypes::Fireball), 0);
  boost.Save();
  EXPECT_EQ(Settings::getInstance()->getString("2_boost"), "{\n\t\"count\":\t3\n}");

  // The first four texts hold no usable count, so the 3 stays, yet Load still returns true and
  // tells the observer. Only the last one changes the count, to 0.
  for (const char* text : {"{", "[7]", "{}", R"({"count":"7"})", R"({"count":0})"}) {
    Settings::getInstance()->setString("2_boost", text);
    EXPECT_TRUE(boost.Load()) << text;
  }
  EXPECT_THAT(observer.heard, ElementsAre(3, 3, 3, 3, 3, 0));
}

}  // namespace
