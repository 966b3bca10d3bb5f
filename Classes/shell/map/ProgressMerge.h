#pragma once

#include <vector>

#include "Classes/services/online/OnlineRecords.h"

namespace puzzle {

struct MergeOutcome {
  /// Whether the device's progress is other than it was.
  bool changed = false;
  /// The results that the backend lacks, or has worse.
  std::vector<buSLevelData> upload;
};

/// Takes the backend's better results into the running game, and queues them to be saved at the next start.
/// The side with the higher reset count is believed. The current level stays as it is.
MergeOutcome mergeProgress(const buSMyLevelsData& server);

}  // namespace puzzle
