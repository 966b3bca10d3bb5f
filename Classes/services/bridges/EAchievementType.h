/*
 * Holds a single list from which the achievement enumeration is generated, so a name and its
 * number are written once. ZINDLE_ACHIEVEMENTS applies the macro it is given to each row, and the
 * user of the list decides what a row turns into. Here a row becomes an enumerator; another macro
 * could turn the same rows into strings. GooglePlayServices casts the enumerator back to its
 * number and passes that to the host, so changing a number changes which achievement is reported.
 * The order of the rows carries no meaning, because each row states its number.
 */
#pragma once

/// Every achievement with the number that the host knows it by: the one source of the enumeration and of the
/// table of names.
#define ZINDLE_ACHIEVEMENTS(X) \
  X(END_TUTORIAL, 0)           \
  X(UNLOCK_FIREBALL, 2)        \
  X(UNLOCK_SNIPER, 3)          \
  X(UNLOCK_RAINBOW_BUBBLE, 4)  \
  X(UNLOCK_MAGIC_BUBBLE, 5)    \
  X(UNLOCK_EPISODE_2, 6)       \
  X(UNLOCK_EPISODE_3, 7)       \
  X(UNLOCK_EPISODE_4, 8)       \
  X(UNLOCK_EPISODE_5, 9)       \
  X(UNLOCK_EPISODE_6, 10)      \
  X(UNLOCK_EPISODE_7, 11)      \
  X(UNLOCK_EPISODE_8, 12)      \
  X(UNLOCK_EPISODE_9, 13)      \
  X(UNLOCK_EPISODE_10, 14)     \
  X(REACH_1500, 15)            \
  X(REACH_3000, 16)            \
  X(REACH_4500, 17)            \
  X(REACH_6000, 18)            \
  X(FIREBALL_1, 19)            \
  X(FIREBALL_2, 20)            \
  X(FIREBALL_3, 21)            \
  X(FIREBALL_4, 22)            \
  X(BUBBLE_DROP_1, 23)         \
  X(BUBBLE_DROP_2, 24)         \
  X(BUBBLE_DROP_3, 25)         \
  X(BUBBLE_DROP_4, 26)         \
  X(STARS_1_10, 27)            \
  X(STARS_1_20, 28)            \
  X(STARS_1_40, 29)            \
  X(STARS_1_70, 30)            \
  X(STARS_1_90, 31)            \
  X(STARS_2_10, 32)            \
  X(STARS_2_20, 33)            \
  X(STARS_2_40, 34)            \
  X(STARS_2_70, 35)            \
  X(STARS_2_90, 36)            \
  X(STARS_3_10, 37)            \
  X(STARS_3_20, 38)            \
  X(STARS_3_40, 39)            \
  X(STARS_3_70, 40)            \
  X(STARS_3_90, 41)            \
  X(STARS_4_10, 42)            \
  X(STARS_4_20, 43)            \
  X(STARS_4_40, 44)            \
  X(STARS_4_70, 45)            \
  X(STARS_4_90, 46)            \
  X(STARS_5_10, 47)            \
  X(STARS_5_20, 48)            \
  X(STARS_5_40, 49)            \
  X(STARS_5_70, 50)            \
  X(STARS_5_90, 51)            \
  X(STARS_6_10, 52)            \
  X(STARS_6_20, 53)            \
  X(STARS_6_40, 54)            \
  X(STARS_6_70, 55)            \
  X(STARS_6_90, 56)            \
  X(STARS_8_10, 57)            \
  X(STARS_8_20, 58)            \
  X(STARS_8_40, 59)            \
  X(STARS_8_70, 60)            \
  X(STARS_8_90, 61)            \
  X(STARS_9_10, 62)            \
  X(STARS_9_20, 63)            \
  X(STARS_9_40, 64)            \
  X(STARS_9_70, 65)            \
  X(STARS_9_90, 66)            \
  X(STARS_10_10, 67)           \
  X(STARS_10_20, 68)           \
  X(STARS_10_40, 69)           \
  X(STARS_10_70, 70)           \
  X(STARS_10_90, 71)           \
  X(LEVEL_3_STARS_19, 72)      \
  X(LEVEL_3_STARS_30, 73)      \
  X(LEVEL_3_STARS_35, 74)      \
  X(LEVEL_3_STARS_40, 75)      \
  X(LEVEL_3_STARS_100, 76)     \
  X(LEVEL_3_STARS_95, 77)      \
  X(LEVEL_3_STARS_86, 78)      \
  X(LEVEL_3_STARS_81, 79)      \
  X(LEVEL_3_STARS_75, 80)      \
  X(LEVEL_3_STARS_67, 81)      \
  X(LEVEL_3_STARS_58, 82)      \
  X(LEVEL_3_STARS_55, 83)      \
  X(LEVEL_3_STARS_48, 84)      \
  X(COMBOS_IN_ROW, 85)         \
  X(BUBBLE_DROP_IN_ROW, 86)    \
  X(STARS_7_10, 88)            \
  X(STARS_7_20, 89)            \
  X(STARS_7_40, 90)            \
  X(STARS_7_70, 91)            \
  X(STARS_7_90, 92)            \
  X(UNLOCK_EPISODE_11, 93)     \
  X(COMBOS_3_IN_ROW, 94)       \
  X(BUBBLE_DROP_3_IN_ROW, 95)  \
  X(WORLD_1_ALL_STARS, 96)     \
  X(WORLD_2_ALL_STARS, 97)     \
  X(WORLD_3_ALL_STARS, 98)     \
  X(WORLD_4_ALL_STARS, 99)     \
  X(WORLD_5_ALL_STARS, 100)    \
  X(WORLD_6_ALL_STARS, 101)    \
  X(WORLD_7_ALL_STARS, 102)    \
  X(WORLD_8_ALL_STARS, 103)    \
  X(WORLD_9_ALL_STARS, 104)    \
  X(WORLD_10_ALL_STARS, 105)   \
  X(WORLD_11_ALL_STARS, 106)

// Values come from the list and not from position. They leave gaps at 1 and 87, so counting from 0
// to the last value, 106, also meets numbers that have no enumerator. A new row needs a number not
// yet in use: C++ accepts two enumerators with the same value without complaint, and the host
// could not tell them apart.
enum class EAchievementType {
// Turns one row into one enumerator: X(UNLOCK_FIREBALL, 2) becomes "UNLOCK_FIREBALL = 2,". The
// comma after the last row is allowed in an enumeration. The macro is undefined right after use,
// so it does not leak into the files that include this header.
#define ZINDLE_ENUMERATOR(name, number) name = number,
  ZINDLE_ACHIEVEMENTS(ZINDLE_ENUMERATOR)
#undef ZINDLE_ENUMERATOR
};
