#include <gtest/gtest.h>
#include <malloc.h>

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
  std::size_t objects;
  /// Nothing under the sanitizers, which have their own allocator.
  std::size_t heapBytes;
};

/// Always after the same win and at the foot of the map: what is loaded depends on the last level's outcome,
/// and the map's pages come and go with the scrolling.
Footprint measure(dev::Session& session) {
  dev::runScript(session, "start 1\ndraw\nautoplay win\ndraw\nrecover\ntap level 1\nrecover\nwait 60\ndraw");
  const struct mallinfo2 heap = mallinfo2();
  return {static_cast<std::size_t>(Ref::getLiveCount()), heap.uordblks + heap.hblkhd};
}

TEST(EnduranceTrial, LevelAfterLevelByWayOfTheMapLeavesNothingBehind) {
  constexpr int kFirstFew = 10;
  constexpr std::size_t kHeapSlack = 1 << 20;
  dev::Session session({.saves = false});
  session.launch();
  // Every star is there from the start, since a new one is a new sprite on the map.
  for (int index = 0; index < kLevels.get(); ++index)
    FBUserDefault::getInstance()->storeLevelResult(index, 3, 1);
  dev::runScript(session, "frame 0.125\nwatch\nrecover");
  // A page of the map keeps its picture from its first showing on.
  for (int level = kLevels.get(); level > 0; level -= kFirstFew) {
    dev::runScript(session, format("tap level %d\nrecover", level));
  }
  Footprint settled{};
  for (int level = 1; level <= kLevels.get(); ++level) {
    dev::runScript(session,
                   format("start %d\ndraw\nautoplay %s\ndraw\nrecover", level, level % 4 ? "win" : "lose"));
    if (level == kFirstFew) settled = measure(session);
  }
  const Footprint last = measure(session);
  EXPECT_LE(last.objects, settled.objects);
  EXPECT_LE(last.heapBytes, settled.heapBytes + kHeapSlack);
}

}  // namespace
