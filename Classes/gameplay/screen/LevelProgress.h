#pragma once

/// What playing a level leaves in the saved progress, and reports to the game services and the backend.
/// Levels count from 1.
namespace puzzle::progress {

/// Marks the first-time events of a level's start.
void recordStart(int level);
/// Saves a win that is still being celebrated, for a player who closes the game before the result. The
/// running game does not see it, so `recordWin` still finds the level as it was.
void secureWin(int level, int score, int stars);
/// Keeps the better score and the better stars, and marks the first-time events of a win.
void recordWin(int level, int score, int stars);
/// Only keeps them. Returns whether either was better.
bool keepIfBetter(int level, int score, int stars);
void recordLoss(int level);

/// Reports a won level to the game services.
void checkAchieves(int level);
void SendAchivments(int level);
/// Reports all that was achieved so far, once for each installation.
void resendCurrentAchieves();

/// Merges the logged-in player's results with the backend's, in both directions.
void LoadUserLevels();

}  // namespace puzzle::progress
