#pragma once

#include "Classes/services/online/OnlineRecords.h"

/// Carries out a command of customer service: "add_coins", "set_coins" (which only ever raises the balance)
/// or "set_level_puzzle" (which marks the first levels as won). Returns false for any other.
bool applyTicket(const csTicket& ticket);
