/*
 * Follows tickets from the server through applyTicket() to the wallet, the progress and the
 * confirmation sent back. fetch() runs one complete round, and confirmations() lists the bodies
 * sent to confirm, so tests can compare what was applied with what was confirmed. The wallet
 * starts at 30 coins. A ticket is confirmed once it is saved, and a repeated one is confirmed
 * again without being applied again.
 */
#include <climits>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/services/online/TicketHandler.h"
#include "engine/storage/Sqlite.h"
#include "tests/services/ServicesTest.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;
using namespace testing;

namespace {

class TicketsTest : public test::ServicesTest {
 protected:
  void fetch() {
    client->csGetTickets(applyTicket);
    test::finishRequests();
  }

  std::vector<std::string> confirmations() const {
    std::vector<std::string> bodies;
    for (const dev::Request& request : server.getRequests("/b1.0/served")) bodies.push_back(request.body);
    return bodies;
  }
};

TEST_F(TicketsTest, GetsAnIdThenAppliesAndConfirmsWhatItKnows) {
  backend.setState(
      {.tickets = {{"a\"", "add_coins", " +50 coins"}, {"b", "unknown", "1"}, {"c", "set_coins", "10"}}});
  // The first round obtains the customer id and leaves the coins alone; the tickets take effect
  // from the second on.
  fetch();
  EXPECT_EQ(client->getCustomerIdentifier(), Backend::kCustomerId);
  EXPECT_EQ(wallet->GetCoinsCount(), 30);

  fetch();
  fetch();
  // The text " +50 coins" is read as 50, so 30 becomes 80. The set_coins ticket with 10 does not
  // lower that but is confirmed, while the unknown key is not.
  EXPECT_EQ(wallet->GetCoinsCount(), 80);
  EXPECT_THAT(confirmations(), ElementsAre(R"({"tickets":["a\"","c"]})"));
  EXPECT_EQ(server.getRequests().back().headers.at("Content-Type"), "application/json");
}

TEST_F(TicketsTest, ConfirmsAgainWithoutApplyingWhenTheConfirmationWasLost) {
  server.setReply(
      "/b1.0/tickets",
      {R"({"tickets":[{"_id":"a","key":"add_coins","value":"50"},{"_id":"b","key":"add_coins"}]})"});
  fetch();
  fetch();
  // The same reply comes twice, yet 50 is added once: 80, not 130. Ticket b has no value and is
  // not confirmed.
  EXPECT_EQ(wallet->GetCoinsCount(), 80);
  EXPECT_THAT(confirmations(), AllOf(SizeIs(2), Each(R"({"tickets":["a"]})")));
}

TEST_F(TicketsTest, ConfirmsNothingThatCouldNotBeSaved) {
  server.setReply("/b1.0/tickets", {R"({"tickets":[{"_id":"a","key":"add_coins","value":"50"}]})"});
  const dev::TemporaryDirectory directory;
  settings->open(directory.getPath());
  sqlite::Connection otherProgram(directory.getFile("settings.db"));
  // Takes SQLite's write lock from a second connection, so the settings cannot save until it rolls
  // back.
  otherProgram.execute("BEGIN IMMEDIATE");
  fetch();
  EXPECT_THAT(confirmations(), IsEmpty());

  otherProgram.rollBack();
  fetch();
  // The result is 80 and not 130, so the failed round left no coins behind.
  EXPECT_EQ(wallet->GetCoinsCount(), 80);
  EXPECT_THAT(confirmations(), SizeIs(1));
}

TEST_F(TicketsTest, KeepsCoinSumsInRange) {
  // The steps build on each other. Text without a number changes nothing but still returns true,
  // and sums stop at INT_MAX instead of overflowing.
  const std::tuple<const char*, const char*, int> steps[] = {{"add_coins", "many", 30},
                                                             {"set_coins", "45", 45},
                                                             {"add_coins", "99999999999999999999", INT_MAX},
                                                             {"add_coins", "1", INT_MAX}};
  for (const auto& [key, value, balance] : steps) {
    EXPECT_TRUE(applyTicket({"id", key, value}));
    EXPECT_EQ(wallet->GetCoinsCount(), balance) << key << " " << value;
  }
}

TEST_F(TicketsTest, GrantsLevelsUnderTheCurrentResetWithoutDisturbingPlay) {
  // One reset puts the prefix r1_ on the stored keys.
  progress->setResetCount(1);
  progress->storeLevelResult(1, 3, 123);
  puzzle::LevelsFactory::getInstance()->SetCurrentLevel(2);

  // Level 0 gets two stars and the matching score, level 1 keeps its own 123, and level 3 stays
  // unplayed.
  applyTicket({"id", "set_level_puzzle", "3"});
  EXPECT_EQ(settings->getInt("r1_stars_level_0"), 2);
  EXPECT_EQ(progress->getLevelScore(1), 123);
  EXPECT_EQ(progress->getLevelScore(0), LevelCase::getInstance()->GetLevelByIndex(1, 0)->GetStar2Score());
  EXPECT_EQ(progress->getLevelStars(3), FBUserDefault::kNeverPlayed);

  // A number far beyond the last level is cut to the level count, so the first index past the end
  // stays unplayed.
  applyTicket({"id", "set_level_puzzle", "2000000000"});
  EXPECT_EQ(progress->getLevelStars(LevelCase::kLevelCount - 1), 2);
  EXPECT_EQ(progress->getLevelStars(LevelCase::kLevelCount), FBUserDefault::kNeverPlayed);
  EXPECT_EQ(puzzle::LevelsFactory::getInstance()->GetCurrentLevel(), 2);
}

}  // namespace
