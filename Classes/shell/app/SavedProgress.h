#pragma once

#include <string_view>

/// Bringing what is saved into the running game.
namespace progress {

/// Fills the shared tables of stars and scores from the progress store, and finds the frontier.
void InitUserLevelsStructures();
/// Makes the first level not yet passed the current one.
void selectFrontierLevel();

/// Keeps the better of this device's result and the backend's "level_<index>_<stars>_<score>". An entry of
/// another form, or for no level of the catalogue, is skipped. Leaves any level current.
void mergeBackendResult(std::string_view entry);

/// Once for each installation: coins that were earned offline used to be kept apart, and join the balance.
void excludeOfflineCoins();

}  // namespace progress
