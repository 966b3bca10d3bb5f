#pragma once

namespace puzzle {

/// Colour numbers. They travel as plain ints, because level data and random draws compute with them.
enum BallColor : int {
  /// The boost bubble and the fireball, which show a picture of their own.
  kBoostColor = -1,
  kEmpty = 0,
  kDarkBlue = 1,
  kPink = 2,
  kLightBlue = 3,
  kYellow = 4,
  kGreen = 5,
  kRed = 6,
  kDark = 7,
  kMulticolor = 8,
  kStone = 9,
  /// The two transparent bubbles, which show what they carry.
  kAvatar = 10,
  kGift = 11,
  kBlackHole = 12,
  kCloud = 13,

  kFirstNormalColor = kDarkBlue,
  kLastNormalColor = kRed,
};

/// The six colours that the cannon shoots.
constexpr bool isNormalColor(int color) {
  return color >= kFirstNormalColor && color <= kLastNormalColor;
}

/// The colours that a match or a blast can remove.
constexpr bool isPoppableColor(int color) {
  return color >= kFirstNormalColor && color <= kMulticolor;
}

constexpr bool isAvatarColor(int color) {
  return color == kAvatar || color == kGift;
}

}  // namespace puzzle
