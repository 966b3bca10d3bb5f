/*
 * Works out when the daily coins are due, which prize of the streak comes next, and pays it.
 * Between calls everything lives in the settings: the time of the last gift, the day of the
 * streak, the last amount and the doubling offer. Neither prizeOf nor collect looks at the clock
 * to judge the streak, so endStreakIfLapsed has to run before them, and collect leaves the isDue
 * check to its caller.
 */
#include "Classes/shell/map/DailyBonus.h"

#include <algorithm>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/services/bridges/Notifications.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace puzzle::dailyBonus {
namespace {

constexpr const char* kTimeKey = "daily_time";
constexpr const char* kDayKey = "daily_day";
constexpr const char* kLastAmountKey = "daily_bonus_for_multiple";
constexpr const char* kCanDoubleKey = "can_watch_daily_video";

constexpr int kUnlockLevel = 5;
constexpr std::int64_t kDaySeconds = 86'400;
constexpr int kLongestStreak = 99'999;

constexpr std::array<int, kSlotCount> kFirstCycleCoins{6, 7, 8, 9, 9, 9, 12, 12, 12};
constexpr std::array<const char*, kSlotCount> kFirstCycleIcons{
    nullptr,          nullptr,          nullptr,          nullptr,         "prize4_ico.png",
    "prize4_ico.png", "prize5_ico.png", "prize5_ico.png", "prize5_ico.png"};
constexpr int kLaterCoins = 15;
/// One for each three slots.
constexpr std::array kLaterIcons{"prize6_ico.png", "prize7_ico.png", "prize8_ico.png"};

Settings& settings() {
  return *Settings::getInstance();
}

// Stored values outside the range are pulled back into it, so the slot arithmetic starts from at
// least 1.
int today() {
  return std::clamp(settings().getInt(kDayKey, 1), 1, kLongestStreak);
}

void pay(int coins) {
  if (coins > 0) Wallet::getInstance()->FoundCoins(coins, "Daily");
}

}  // namespace

bool isUnlocked() {
  return LevelsFactory::getInstance()->GetGreatestLevel() >= kUnlockLevel;
}

std::int64_t secondsUntilDue() {
  return settings().getInt(kTimeKey) + kDaySeconds - Clock::nowSeconds();
}

bool isDue() {
  return isUnlocked() && secondsUntilDue() < 1;
}

void endStreakIfLapsed() {
  // The wait becomes negative once the gift is due: 30 hours after the last one it is -21,600, and
  // at 48 hours it reaches -86,400, which ends the streak.
  if (secondsUntilDue() <= -kDaySeconds) settings().setInt(kDayKey, 1);
}

int todaySlot() {
  // Counting from 0 inside the division keeps slots within 1 to 9: day 9 is slot 9 and day 10 is
  // slot 1 again.
  return (today() - 1) % kSlotCount + 1;
}

// Takes slots 1 to 9 of the current cycle. On day 12, which is slot 3, slot 5 is day 14; that lies
// past the first cycle, so it pays 15 coins and shows the second of the later icons.
Prize prizeOf(int slot) {
  const int day = today() - todaySlot() + slot;
  if (day <= kSlotCount) return {day, kFirstCycleCoins[slot - 1], kFirstCycleIcons[slot - 1]};
  return {day, kLaterCoins, kLaterIcons[(slot - 1) / 3]};
}

void collect() {
  // Read before the day moves on below, or tomorrow's prize would be paid.
  const int coins = prizeOf(todaySlot()).coins;
  Notifications::getInstance()->SetDailyNotifications();
  settings().setInt(kTimeKey, static_cast<int>(Clock::nowSeconds()));
  settings().setInt(kDayKey, today() + 1);
  settings().setInt(kLastAmountKey, coins);
  pay(coins);
}

bool canDouble() {
  return settings().getBool(kCanDoubleKey);
}

void offerDoubling() {
  settings().setBool(kCanDoubleKey, true);
}

bool payDouble() {
  if (!canDouble()) return false;
  // Withdrawn before the payment, so that one offer pays only once.
  settings().setBool(kCanDoubleKey, false);
  pay(settings().getInt(kLastAmountKey));
  return true;
}

std::string ChangeFromTimerToString(std::int64_t seconds) {
  if (seconds < 1) return "00:00:00";
  return format("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
}

std::int64_t ChangeFromStringToTimer(const std::string& text) {
  const auto fields = split(text, ':');
  if (fields.size() != 3) return 0;
  std::int64_t seconds = 0;
  // Each step shifts the sum by a factor of 60: "01:02:05" goes 1, 62, 3725. A field that is no
  // number counts as 0.
  for (const std::string_view field : fields) seconds = 60 * seconds + parseInt(field).value_or(0);
  return seconds;
}

}  // namespace puzzle::dailyBonus
