/*
 * Runs actions and timers on a node in a running scene and checks their order, timing and end.
 * Most tests let actions write letters to a log, so that one string shows what ran and in which
 * order. Time is given either as ordinary frames or as one long frame, which shows how time left
 * over from one step passes to the next. The easing curves are tested apart, without a scene.
 */
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

#include "engine/core/WeakPtr.h"
#include "tests/support/Frames.h"

using namespace engine;
using test::stepFrames;
using test::stepSeconds;

namespace {

class Actions : public testing::Test {
 protected:
  // The node belongs to the running scene from the start; the detaching test below shows that
  // actions wait while a node is outside it.
  Actions() { scene->addChild(node); }

  // An instant action that adds its letter to the log when it runs. It refers to the fixture, so
  // it must not run after the test.
  ActionPtr note(char letter) {
    return act::call([this, letter] { log += letter; });
  }
  // Gives all the time to a single update, however long, to test what happens when several steps
  // fall within one frame.
  static void stepOneFrameOf(float seconds) { Director::getInstance()->step(seconds); }

  Scene* scene = test::runNewScene();
  Node* node = Node::create();
  std::string log;
};

TEST_F(Actions, StartingRunsNothingUntilTheNextUpdate) {
  // The callback starts another action in the middle of an update; that one must wait for the next
  // update, as one started from outside does.
  node->runAction(act::sequence(note('a'), act::call([this] { node->runAction(note('b')); })));
  EXPECT_EQ(log, "");
  EXPECT_TRUE(node->hasRunningActions());
  stepFrames();
  EXPECT_EQ(log, "a");
  stepFrames();
  EXPECT_EQ(log, "ab");
  EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Actions, ALongFrameSkipsNoStepAndCarriesItsLeftOverTime) {
  node->runAction(
      act::sequence(note('a'), act::delay(0), act::repeat(act::sequence(act::delay(0.1f), note('b')), 2),
                    act::spawn(act::delay(0.1f), note('c'), act::delay(0.3f)), act::moveTo(1, {100, 0})));
  // The repeat uses 0.2 seconds and the spawn 0.3, its longest part. That leaves 0.5 seconds for
  // the move, which gets halfway to 100.
  stepOneFrameOf(1);
  EXPECT_EQ(log, "abbc");
  EXPECT_NEAR(node->getPositionX(), 50, 0.01);
}

TEST_F(Actions, AVeryShortEndlessRepeatCostsOneStepAFrame) {
  // As little as 0.01 seconds would hold 2000 of these turns. The repeat is held to one each
  // frame, so three frames turn the node by 3 degrees.
  node->runAction(act::forever(act::rotateBy(0.000005f, 1)));
  node->runAction(act::forever(note('a')));
  stepFrames(3);
  EXPECT_EQ(node->getRotation(), 3);
  EXPECT_EQ(log, "aaa");
}

TEST_F(Actions, AnEndlessRepeatKeepsItsPace) {
  node->runAction(act::forever(act::moveBy(0.07f, {7, 0})));
  stepSeconds(5);
  // Five seconds hold about 71.4 repeats of 7 units, so 500. If each repeat dropped its left-over
  // time, at sixty frames a second it would take five frames instead of 4.2 and reach only about
  // 420.
  EXPECT_NEAR(node->getPositionX(), 500, 1);
}

TEST_F(Actions, AMoveToReadsItsStartLateAndTheLaterOfTwoWins) {
  node->runAction(act::sequence(act::place({100, 0}), act::moveTo(2, {300, 0})));
  stepSeconds(1);
  // Halfway from 100 to 300. Had the start been read when the sequence was made, the move would
  // begin at 0 and be at 150.
  EXPECT_NEAR(node->getPositionX(), 200, 0.01);
  node->runAction(act::moveTo(0.1f, {0, 50}));
  stepSeconds(2);
  // The first move still had a second to run when the second began, yet it must not pull the node
  // back after the shorter one ends.
  EXPECT_EQ(node->getPosition(), Vec2(0, 50));
}

TEST_F(Actions, OverlappingRecoilsEndWhereTheyBegan) {
  for (int i = 0; i < 5; ++i) {
    node->runAction(
        act::sequence(act::moveBy(0.1f, {3, 20}), act::ease(Easing::BackOut, act::moveBy(0.2f, {-3, -20}))));
    // Starts the next recoil before the last is over. Each moves the node by relative amounts that
    // cancel out, so the overlap must leave no drift.
    stepFrames(4);
  }
  stepSeconds(1);
  EXPECT_LT(node->getPosition().length(), 1e-3);
}

TEST_F(Actions, FadesAndTurnsStartFromTheCurrentValue) {
  node->setOpacity(100);
  node->setRotation(350);
  node->runAction(act::spawn(act::fadeOut(1), act::rotateTo(1, 10)));
  stepSeconds(0.5f);
  EXPECT_EQ(node->getOpacity(), 50);
  // From 350 to 10 the short way is 20 degrees forward, so halfway is 0. The long way back would
  // pass 180.
  EXPECT_NEAR(node->getRotation(), 0, 0.01);
}

TEST_F(Actions, WhatACallBackStopsNeverRuns) {
  node->runAction(act::sequence(act::call([this] { node->stopAllActions(); }), note('a')));
  // A separate action started after the first, so stopping must also reach actions whose turn in
  // this same update has not come.
  node->runAction(note('b'));
  stepFrames(2);
  EXPECT_EQ(log, "");
}

TEST_F(Actions, ANodeThatRemovesItselfLivesUntilTheCallBackReturns) {
  stepFrames();
  // Watches without holding the node, so the check inside the callback proves that the action
  // system keeps it alive.
  const WeakPtr<Node> watched = node;
  const auto remove = [&] {
    node->removeFromParent();
    EXPECT_TRUE(watched);
  };
  node->runAction(act::sequence(act::call(remove), note('a')));
  stepFrames();
  EXPECT_FALSE(watched);
  EXPECT_EQ(log, "");
}

TEST_F(Actions, OnlyInstantStepsFollowRemoveSelf) {
  node->runAction(act::sequence(act::removeSelf(), note('a'), note('b'), act::delay(0.1f), note('c')));
  // The frame is long enough for the delay and the last note, so it is the removal and not a lack
  // of time that keeps 'c' from running.
  stepOneFrameOf(1);
  EXPECT_EQ(log, "ab");
}

TEST_F(Actions, HiddenNodesRunAndDetachedOnesWaitOrStop) {
  const RefPtr<Node> paused = Node::create();
  const RefPtr<Node> stopped = Node::create();
  node->setVisible(false);
  node->runAction(note('h'));
  for (Node* child : {paused.get(), stopped.get()}) {
    scene->addChild(child);
    child->runAction(note(child == paused ? 'p' : 's'));
    // Timers log capitals and actions small letters, which shows that both obey the way the node
    // was detached.
    child->scheduleOnce("timer", 0, [this, child, &paused](float) { log += child == paused ? 'P' : 'S'; });
  }
  paused->removeFromParent(Cleanup::Pause);
  stopped->removeFromParent();
  stepFrames(2);
  EXPECT_EQ(log, "h");

  scene->addChild(paused);
  scene->addChild(stopped);
  stepFrames(2);
  // The paused child resumes its action and its timer once it is back. The stopped one has lost
  // both, so adding it again brings nothing.
  EXPECT_EQ(log, "hpP");
}

TEST_F(Actions, FollowTakesTheLeadersPositionAndEndsWithIt) {
  Node* leader = Node::create();
  scene->addChild(leader);
  leader->setPosition(4, 5);
  node->runAction(act::follow(leader));
  stepFrames();
  EXPECT_EQ(node->getPosition(), Vec2(4, 5));
  // The follower's action must notice that its leader has left and end by itself.
  leader->removeFromParent();
  stepFrames();
  EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Actions, TimersKeepTheirPaceAndAKeyNeverStacks) {
  int frames = 0;
  int quarters = 0;
  node->schedule("frame", 1.0f / 60, [&](float) { ++frames; });
  // The same key is scheduled twice; if both timers ran there would be 80 calls rather than 40.
  for (int i = 0; i < 2; ++i) node->schedule("quarter", 0.25f, [&](float) { ++quarters; });
  // Frames alternate around a sixtieth of a second and add up to 10.002 seconds. The frame timer
  // must fire on the shorter ones too, giving 600, and the quarter timer 40 times.
  for (int i = 0; i < 600; ++i) stepOneFrameOf(i % 2 ? 0.0160f : 0.01734f);
  EXPECT_EQ(frames, 600);
  EXPECT_EQ(quarters, 40);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The range is wider than one would normally pass, and each number in it must still give a
  // complete curve.
  for (int number = -1; number <= 30; ++number) {
    float previous = 0;
    for (int i = 0; i <= 2000; ++i) {
      const float value = applyEasing(static_cast<Easing>(number), static_cast<float>(i) / 2000);
      // With 2000 steps a smooth curve moves little between samples. As `previous` starts at 0,
      // the first sample also checks the start.
      ASSERT_NEAR(value, previous, 0.04) << "easing " << number << " at " << i;
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
  EXPECT_FLOAT_EQ(applyEasing(static_cast<Easing>(5), 0.5f), 0.75f);
  // This curve overshoots its end on purpose, so results must not be clamped to 1.
  EXPECT_GT(applyEasing(Easing::BackOut, 0.6f), 1.09f);
}

}  // namespace
