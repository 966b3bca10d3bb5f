/*
 * Carries out a support ticket by looking its key up in a table of commands and passing the number
 * in its value to the matching function. Coins go through the Wallet, levels straight into the
 * saved progress.
 */
#include "Classes/services/online/TicketHandler.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/levels/LevelCase.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Saturate.h"

using namespace engine;

namespace {

constexpr int kGrantedStars = 2;

/// The number that the text starts with; 0 when there is none.
int leadingNumber(const std::string& text) {
  // "12abc" gives 12 and "abc" gives 0; a number too large for an int becomes the largest int.
  return saturate<int>(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

void addCoins(int amount) {
  Wallet::getInstance()->FoundCoins(amount, "TicketsUpdate");
}

// With a balance of 250, a target of 300 adds 50 and a target of 100 does nothing.
void raiseCoinsTo(int target) {
  const int balance = Wallet::getInstance()->GetCoinsCount();
  if (target > balance) addCoins(saturatedDifference(target, balance));
}

/// The answer may come in the middle of a level, so this touches the saved progress alone.
void grantFirstLevels(int count) {
  const LevelCase* catalogue = LevelCase::getInstance();
  FBUserDefault* progress = FBUserDefault::getInstance();
  for (int index = 0; index < std::min(count, catalogue->GetGreatestLevel()); ++index) {
    // A level that already has a star keeps its own result.
    if (progress->getLevelStars(index) > 0) continue;
    // The catalogue counts levels from 1, the saved progress from 0.
    if (const auto level = catalogue->GetLevelByIndex(index + 1, 0)) {
      progress->storeLevelResult(index, kGrantedStars, level->GetStar2Score());
    }
  }
}

struct Command {
  std::string_view key;
  void (*apply)(int value);
};

constexpr Command kCommands[] = {
    {"add_coins", addCoins},
    {"set_coins", raiseCoinsTo},
    {"set_level_puzzle", grantFirstLevels},
};

}  // namespace

bool applyTicket(const csTicket& ticket) {
  const Command* command = std::ranges::find(kCommands, ticket.key, &Command::key);
  if (command == std::end(kCommands)) return false;
  command->apply(leadingNumber(ticket.value));
  return true;
}
