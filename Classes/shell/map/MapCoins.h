#pragma once

/// The coins that lie on every fifth level of the map, until that level is won. Levels go by index.
namespace puzzle::mapCoins {

/// How many that level starts with; 0 for most.
int countOn(int index);
bool isWaitingOn(int index);
/// Pays the level's coins into the wallet, unless they were found before. Returns how many it paid.
int collect(int index);

}  // namespace puzzle::mapCoins
