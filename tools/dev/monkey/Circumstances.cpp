/*
 * Makes up lines of script that set the scene for a random run: a date, a save, an account and a
 * phone, and later the mishaps that befall them. All choices come from the dice passed in, so
 * equal seeds give equal lines as long as the rolls are made in the same order. Chances are shaped
 * by repeating an entry in a list or by testing one probability after another.
 */
#include "tools/dev/monkey/Circumstances.h"

#include "Classes/gameplay/state/LevelsFactory.h"
#include "engine/core/Format.h"
#include "tools/dev/backend/LoopbackBackend.h"
#include "tools/dev/monkey/Dice.h"

using namespace engine;

namespace dev {
namespace {

using Lines = std::vector<std::string>;

constexpr int kLastLevel = puzzle::LevelsFactory::kLastLevel;
constexpr int kStartDate = 1'800'000'000;
constexpr int kDaySeconds = 86'400;

// All the entries are worked out before one is picked, so both inner rolls are made whichever
// wins. The fourth entry gives 5 to 34 wins.
int inventProgress(Dice& dice) {
  // The fifth win brings the rating prompt and the daily bonus.
  return dice.oneOf({0, 0, 4, 5 + dice.below(30), dice.below(kLastLevel), kLastLevel - 1, kLastLevel});
}

void inventSave(Dice& dice, Lines& lines) {
  lines.push_back(format("progress %d", inventProgress(dice)));
  // The largest sum is 7 below the greatest 32-bit integer, so a gain of 8 coins would already
  // pass the limit. Listed twice, 5000 comes up in 2 of 7 saves.
  lines.push_back(format("setting coins %d", dice.oneOf({0, 9, 30, 200, 5000, 5000, 2'147'483'640})));
  if (dice.chance(0.5f)) {
    lines.push_back(format("setting daily_day %d", 1 + dice.below(30)));
    // The last daily bonus lies less than three days before the start: 0 to 259,199 seconds.
    lines.push_back(format("setting daily_time %d", kStartDate - dice.below(3 * kDaySeconds)));
  }
  // The entries count levels from 0, so these are the first and the seventh, whatever progress was
  // chosen above.
  if (dice.chance(0.2f)) lines.push_back("setting StarsAndScores level_0_3_90000/level_6_1_700/");
}

void inventAccount(Dice& dice, Lines& lines) {
  lines.push_back(dice.chance(0.3f) ? "server new-user" : format("server coins %d", dice.oneOf({0, 80})));
  // Rolled apart from the saved progress, so the backend may be ahead of the save or behind it.
  if (dice.chance(0.4f)) lines.push_back(format("server progress %d", inventProgress(dice)));
  for (const char* name : {"Ash", "Bryn", "Carys", "Dee"}) {
    if (dice.chance(0.6f)) lines.push_back(format("server friend %s %d", name, inventProgress(dice)));
  }
  if (dice.chance(0.3f)) {
    lines.push_back(format("setting customer_id %s", LoopbackBackend::kCustomerId));
    // Drawn in a statement of its own: two rolls among the arguments of one call would have no
    // fixed order, and a seed could then give different lines.
    const char* key = dice.oneOf({"add_coins", "set_coins", "set_level_puzzle"});
    lines.push_back(format("server ticket %s %d", key, dice.oneOf({-50, 12, 100})));
  }
}

void inventPhone(Dice& dice, Lines& lines) {
  if (dice.chance(0.8f)) lines.push_back("host online");
  if (dice.chance(0.7f)) lines.push_back("host video watched");
  if (dice.chance(0.4f)) lines.push_back("host advertises");
  if (dice.chance(0.3f)) lines.push_back("host update");
  lines.push_back(format("host %s %s", dice.oneOf({"token", "logged-in"}), LoopbackBackend::kToken));
}

// Two entries of five are no delay at all, and the others reach up to 0.5, 3 and 20.
float inventDelay(Dice& dice) {
  return dice.oneOf({0.f, 0.f, dice.between(0, 0.5f), dice.between(0, 3), dice.between(0, 20)});
}

// Each chance applies to what the ones before have left: 20% are delays, 30% of the other 80%, or
// 24%, are tokens, and 56% are the states below. There `online` is listed three times to one
// `offline`, so the connection comes back more readily than it goes.
std::string inventHostMishap(Dice& dice) {
  if (dice.chance(0.2f)) return format("host delay %.2f", inventDelay(dice));
  if (dice.chance(0.3f))
    return format("host token %s", dice.chance(0.8f) ? LoopbackBackend::kToken : "stale");
  return format("host %s",
                dice.oneOf({"online", "online", "online", "offline", "reachable", "reachable", "reachable",
                            "unreachable", "video watched", "video watched", "video skipped", "video none"}));
}

std::string inventServerMishap(Dice& dice) {
  if (dice.chance(0.3f)) return format("server delay %.2f", inventDelay(dice));
  if (dice.chance(0.1f)) return format("server progress %d", dice.below(40));
  // Of all server mishaps about 38% restore it and 25% break it: 0.7 * 0.9 = 0.63 get this far,
  // and 0.6 of those end here.
  if (dice.chance(0.6f)) return "server works";
  const char* failure = dice.oneOf({"fails", "garbles", "hangs-up"});
  return format("server %s %s", failure, dice.oneOf({"/", "updateUser", "getList", "friends", "picture"}));
}

}  // namespace

Lines inventStart(Dice& dice) {
  Lines lines{format("date %d", kStartDate)};
  inventSave(dice, lines);
  inventAccount(dice, lines);
  inventPhone(dice, lines);
  // None to three mishaps. They come last, so that they can overturn what the phone and account
  // lines have just set up.
  for (int count = dice.below(4); count > 0; --count) lines.push_back(inventMishap(dice));
  return lines;
}

std::string inventMishap(Dice& dice) {
  return dice.chance(0.6f) ? inventHostMishap(dice) : inventServerMishap(dice);
}

}  // namespace dev
