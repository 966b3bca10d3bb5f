/*
 * Maps game events to sound file names, either at random or by a number such as the star or the
 * note. The numbered getters go through atOrLast, so any number yields a name. The names are
 * string literals, so callers may keep the pointers.
 */
#include "Classes/gameplay/state/SharedFiles.h"

#include <array>
#include <span>

#include "Classes/gameplay/state/Dice.h"

namespace puzzle {
namespace {

using Series = std::span<const char* const>;

constexpr std::array kStarSounds{"sounds_ogg/star1.ogg", "sounds_ogg/star2.ogg", "sounds_ogg/star3.ogg"};
constexpr std::array kStarMidSounds{"sounds_ogg/star_mid1.ogg", "sounds_ogg/star_mid2.ogg",
                                    "sounds_ogg/star_mid3.ogg"};
constexpr std::array kShootingSounds{"sounds_ogg/shoot1.ogg", "sounds_ogg/shoot2.ogg",
                                     "sounds_ogg/shoot3.ogg"};
constexpr std::array kShortShootingSounds{"sounds_ogg/short_shoot1.ogg", "sounds_ogg/short_shoot2.ogg",
                                          "sounds_ogg/short_shoot3.ogg"};
constexpr std::array kBellSounds{"sounds_ogg/bell1.ogg", "sounds_ogg/bell2.ogg", "sounds_ogg/bell3.ogg",
                                 "sounds_ogg/bell4.ogg", "sounds_ogg/bell5.ogg", "sounds_ogg/bell6.ogg",
                                 "sounds_ogg/bell7.ogg", "sounds_ogg/bell8.ogg"};
constexpr std::array kPopSounds{"sounds_ogg/pop1.ogg", "sounds_ogg/pop2.ogg", "sounds_ogg/pop3.ogg",
                                "sounds_ogg/pop4.ogg", "sounds_ogg/pop5.ogg", "sounds_ogg/pop6.ogg",
                                "sounds_ogg/pop7.ogg"};
constexpr std::array kRescueSounds{"sounds_ogg/rescue1.ogg", "sounds_ogg/rescue2.ogg",
                                   "sounds_ogg/rescue3.ogg"};

// An index outside the series, on either side, gives the last entry, so `series` must not be
// empty.
const char* atOrLast(Series series, int index) {
  return index >= 0 && index < std::ssize(series) ? series[index] : series.back();
}

}  // namespace

SharedFiles* SharedFiles::getInstance() {
  static SharedFiles instance;
  return &instance;
}

const char* SharedFiles::GetShootingSound() const {
  // Each random pick uses up a draw of `lrand48`, which the rest of the game shares, so adding or
  // dropping a call changes what a given seed plays out.
  return pickRandom(kShootingSounds);
}

const char* SharedFiles::GetExplodeSound() const {
  return pickRandom(kPopSounds);
}

const char* SharedFiles::GetRescueSound() const {
  return pickRandom(kRescueSounds);
}

const char* SharedFiles::GetStarSound(int star) const {
  // Stars count from 1. Star 0 becomes index -1 and gets the last sound.
  return atOrLast(kStarSounds, star - 1);
}

const char* SharedFiles::GetStarMidSound(int star) const {
  return atOrLast(kStarMidSounds, star - 1);
}

const char* SharedFiles::GetShortShootingSound(int shot) const {
  // The shots cycle through the series: shot 4 gives 4 % 3 = 1, the second sound. The cast keeps
  // the remainder signed, so a negative shot is not turned into a huge unsigned number first.
  return atOrLast(kShortShootingSounds, shot % static_cast<int>(kShortShootingSounds.size()));
}

const char* SharedFiles::GetBellSound(int note) const {
  // Notes count from 0, and from 7 upwards the last bell repeats.
  return atOrLast(kBellSounds, note);
}

}  // namespace puzzle
