#pragma once

/// The numbers are part of the saved data.
enum class BoostTypes {
  Bomb = 1,
  Fireball = 2,
  Sniper = 3,
  Multicolor = 4,
  Armageddon = 5,
  SuperBomb = 6,
  /// A pre-level boost that the coin shop can grant; it has no lantern.
  Magic = 7,
  /// A pre-level boost drawn like the multicolour one.
  PreLevelMulticolor = 12,
  DeathRow = 13,
};
