/*
 * Checks a frame pacer with made-up times, so that no real waiting is needed.
 */
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace std::chrono_literals;

TEST(FramePacer, EvensOutJitterAndDoesNotRaceAfterAStall) {
  FramePacer::Time now;
  FramePacer pacer(now);
  for (const auto frame : {0ms, 18ms, 15ms, 17ms})
    EXPECT_EQ(pacer.beginFrame(now += frame), engine::Clock::kFrameSeconds);

  EXPECT_LE(pacer.beginFrame(now += 5s), 0.1f);
  int frames = 0;
  // Every frame begins at its deadline; more than 60 would mean catching up after the stall.
  for (const auto end = now + 1s; pacer.getDeadline() < end; ++frames) pacer.beginFrame(pacer.getDeadline());
  EXPECT_EQ(frames, 60);
}
