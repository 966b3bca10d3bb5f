#pragma once

/// What coins buy.
enum class EPurchaseProduct {
  /// Also stands for "no product".
  ExtraTime = 0,
  ExtraShots = 1,
  Magic = 3,
  Sniper = 4,
  Fireball = 5,
  Multicolor = 6,
  FullLife = 7,
  DeathRow = 8,
  OutOfMoves = 14,
  Bomb = 15,
  SuperAim = 18,
  SuperSwap = 19,
  SuperAimMap = 20,
  SuperSwapMap = 21,
};

enum class ECoinsPurchaseStatus { Bought, NoInternet, NotEnoughCoins };
