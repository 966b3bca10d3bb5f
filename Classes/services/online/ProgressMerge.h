#pragma once

#include "Classes/services/online/OnlineRecords.h"

namespace puzzle {

/// When the results that a merge downloads reach the progress store.
enum class DownloadSaving {
  /// They wait in a queue, which the welcome screen checks and applies.
  AtNextStart,
  Now,
};

/// Takes the backend's better results into the running game, and sends it those that it lacks or has worse.
/// The side with the higher reset count is believed. The current level stays as it is. Returns whether the
/// device's progress is other than it was.
bool mergeProgress(const buSMyLevelsData& server, DownloadSaving saving);

}  // namespace puzzle
