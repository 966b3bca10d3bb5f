/*
 * Works out from a level's index whether it carries coins, and from one saved index whether they
 * are still to be had.
 */
#include "Classes/shell/map/MapCoins.h"

#include "Classes/shell/wallet/Wallet.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace puzzle::mapCoins {
namespace {

constexpr const char* kLastFoundKey = "last_level_found_coins";
constexpr int kFirstIndex = 2;
constexpr int kSpacing = 5;
constexpr int kCoins = 5;

}  // namespace

int countOn(int index) {
  return index % kSpacing == kFirstIndex ? kCoins : 0;
}

bool isWaitingOn(int index) {
  return countOn(index) > 0 && index > Settings::getInstance()->getInt(kLastFoundKey);
}

int collect(int index) {
  if (!isWaitingOn(index)) return 0;
  // The one stored index covers the lower ones too: once 7 is saved, neither 2 nor 7 pays again.
  Settings::getInstance()->setInt(kLastFoundKey, index);
  Wallet::getInstance()->FoundCoins(kCoins, "Map");
  return kCoins;
}

}  // namespace puzzle::mapCoins
