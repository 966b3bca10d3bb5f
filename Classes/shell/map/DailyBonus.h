#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The gift of coins that is due once in 24 hours. All its state is in the settings; it trusts the wall
/// clock.
namespace puzzle::dailyBonus {

/// The days of a streak are shown in cycles of this many slots, counted from 1.
inline constexpr int kSlotCount = 9;
inline constexpr std::array kLockedText{"WIN LEVEL 5", "TO UNLOCK"};

struct Prize {
  int day;
  int coins;
  /// Null where the layout's own stays.
  const char* icon;
};

bool isUnlocked();
/// Below 1 once the time is up. More than a day's if the clock was set back.
std::int64_t secondsUntilDue();
bool isDue();
/// Starts the streak again at day 1 if the last gift lies two days back or more.
void endStreakIfLapsed();

/// The slot of the next gift, and the prizes of its cycle.
int todaySlot();
Prize prizeOf(int slot);
/// Pays today's gift and starts the wait for the next.
void collect();

/// Whether a video may still pay the last gift a second time.
bool canDouble();
void offerDoubling();
/// Pays that and withdraws the offer. False when there was none.
bool payDouble();

/// "HH:MM:SS", with as many digits as the hours need; and back, with 0 for any other text.
std::string ChangeFromTimerToString(std::int64_t seconds);
std::int64_t ChangeFromStringToTimer(const std::string& text);

}  // namespace puzzle::dailyBonus
