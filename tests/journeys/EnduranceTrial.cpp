#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "tests/support/TrialSize.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"

using namespace engine;

namespace {

constexpr test::TrialSize kLevels{.full = 200, .usual = 60, .sanitized = 12};

struct Footprint {
  long objects;
  /// Nothing under the sanitizers, which have their own allocator.
  long heapBytes;
};

/// Always after the same win and at the foot of the map: what is loaded depends on the last level's outcome,
/// and the map's pages come and go with the scrolling.
Footprint measure(dev::Session& session) {
  dev::runScript(session, "start 1\ndraw\nautoplay win\ndraw\nrecover\ntap level 1\nrecover\nwait 60\ndraw");
  const struct mallinfo2 heap = mallinfo2();
  return {static_cast<long>(Ref::getLiveCount()), static_cast<long>(heap.uordblks + heap.hblkhd)};
}

/// A leak shows in every stretch; a sheet that a rare event loads for good shows in just one.
long medianGrowth(const std::vector<Footprint>& samples, long Footprint::*figure) {
  std::vector<long> steps;
  for (std::size_t i = 1; i < samples.size(); ++i)
    steps.push_back(samples[i].*figure - samples[i - 1].*figure);
  std::ranges::sort(steps);
  return steps[steps.size() / 2];
}

TEST(EnduranceTrial, LevelAfterLevelByWayOfTheMapLeavesNothingBehind) {
  constexpr int kLevelsPerPage = 14;
  constexpr long kHeapSlackPerLevel = 4096;
  const int stretch = kLevels.get() / 6;
  dev::Session session({.saves = false});
  session.launch();
  // Every star is there from the start, since a new one is a new sprite on the map.
  for (int index = 0; index < kLevels.get(); ++index)
    FBUserDefault::getInstance()->storeLevelResult(index, 3, 1);
  dev::runScript(session, "frame 0.125\nwatch\nrecover");
  // A page of the map keeps its picture from its first showing on.
  for (int level = kLevels.get(); level > 0; level -= kLevelsPerPage) {
    dev::runScript(session, format("tap level %d\nrecover", level));
  }
  std::vector<Footprint> samples;
  for (int level = 1; level <= kLevels.get(); ++level) {
    dev::runScript(session,
                   format("start %d\ndraw\nautoplay %s\ndraw\nrecover", level, level % 4 ? "win" : "lose"));
    if (level % stretch == 0) samples.push_back(measure(session));
  }
  EXPECT_LE(medianGrowth(samples, &Footprint::objects), 0);
  EXPECT_LE(medianGrowth(samples, &Footprint::heapBytes), stretch * kHeapSlackPerLevel);
}

}  // namespace
