#pragma once

#include "Classes/shell/wallet/BoostTypes.h"

namespace engine {
class Node;
}

namespace puzzle {

struct PopupGift {
  /// Coins share their number with a boost that is never a gift.
  static constexpr BoostTypes kCoins = BoostTypes::DeathRow;

  BoostTypes kind = kCoins;
};

struct GiftAmounts {
  /// Makes it a gift of tickets, whatever its kind.
  bool isTicket = false;
  int tickets = 0;
  int coins = 0;
};

/// Puts a gift's words and pictures into a popup of the "boosts" layout. A new boost earns its achievement.
void fillGiftPopup(engine::Node* popup, const PopupGift& gift, const GiftAmounts& amounts);

}  // namespace puzzle
