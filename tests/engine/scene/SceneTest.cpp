/*
 * Checks the scene graph, the director's scene changes and the input dispatcher by recording the
 * order in which layers are called. Probe layers append a line to one shared list for each
 * callback, and a test takes the list and compares it with the expected sequence. Scene changes
 * are requested first and carried out on a later frame, so the tests step frames between a request
 * and its check. Because the list is global, whatever a test does not want to see must be taken
 * before the part that it examines.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transitions.h"
#include "tests/support/Frames.h"

using namespace engine;
using test::stepFrames;
using testing::ElementsAre;

namespace {

std::vector<std::string> events;

// Hands over the list and leaves an empty one, so each check sees only what happened since the
// previous one.
std::vector<std::string> takeEvents() {
  return std::exchange(events, {});
}

/// Reports everything that happens to it.
class Probe : public Layer {
 public:
  static Probe* create(const char* name) {
    auto* probe = makeAutoreleased<Probe>();
    probe->setName(name);
    probe->setTouchEnabled(true);
    probe->setKeyEnabled(true);
    return probe;
  }

  void onEnter() override {
    // Reported before the base class is called, so a probe's own line precedes any that the base
    // call sets off. The other overrides that call their base keep the same order.
    report("enter");
    Layer::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    report("entered");
    Layer::onEnterTransitionDidFinish();
  }
  void onExit() override {
    report("exit");
    Layer::onExit();
  }
  void draw(Renderer&, const Affine&) override { report("draw"); }
  void onTouchesBegan(const Touch&) override { report("down"); }
  void onTouchesEnded(const Touch&) override { report("up"); }
  void onTouchesCancelled(const Touch&) override { report("cancel"); }
  void onKeyReleased(Key) override {
    report("key");
    // Runs while the dispatcher is still delivering the key, which lets a test change listeners in
    // the middle of a dispatch.
    if (onKey) onKey();
  }

  std::function<void()> onKey;

 private:
  void report(const char* what) { events.push_back(getName() + " " + what); }
};

Director& director() {
  return *Director::getInstance();
}

InputDispatcher& input() {
  return *InputDispatcher::getInstance();
}

// Puts the layer in a new running scene. The frame is needed because the replacement is not
// immediate, and the events of entering are thrown away so that tests start with an empty list.
void show(Node* layer) {
  director().replaceScene(Scene::createWith(layer));
  stepFrames();
  takeEvents();
}

TEST(Node, PlacesChildrenFromTheBottomLeftAndTurnsClockwise) {
  Node* parent = Node::create();
  parent->setContentSize({100, 50});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition(200, 300);
  parent->setScale(2);
  // Scaled by 2, the 100 by 50 node covers 200 by 100. Its anchor is its centre, so the box starts
  // at 200 - 100 and 300 - 50.
  EXPECT_EQ(parent->getBoundingBox(), Rect(100, 250, 200, 100));

  Node* child = Node::create();
  parent->addChild(child);
  child->setPosition(50, 35);
  parent->setRotation(90);
  // The child sits 10 above the parent's anchor at (50, 25). Scale makes that 20, and a clockwise
  // quarter turn points it right, so it lands at (200 + 20, 300).
  EXPECT_LT(child->convertToWorldSpace({}).distance({220, 300}), 1e-3);
  EXPECT_LT(child->convertToNodeSpace({220, 300}).length(), 1e-3);

  // A scale of zero cannot be inverted, so even the node's own position must count as outside.
  parent->setScale(0);
  EXPECT_FALSE(parent->containsWorldPoint({200, 300}));
}

TEST(Node, DrawsByZThenByOrderOfAddingAndOffersTouchesInReverse) {
  Probe* parent = Probe::create("parent");
  parent->addChild(Probe::create("first"), 1);
  parent->addChild(Probe::create("behind"), -1);
  parent->addChild(Probe::create("second"), 1);
  parent->addChild(Probe::create("hidden"), 0);
  parent->findByName("hidden")->setVisible(false);
  show(parent);

  parent->visit(*Renderer::getInstance(), {});
  // Negative z goes below the parent and the rest above it; equal z keeps the order of adding. The
  // hidden child neither draws here nor gets the touch below.
  EXPECT_THAT(takeEvents(), ElementsAre("behind draw", "parent draw", "first draw", "second draw"));
  input().touchDown({});
  EXPECT_THAT(takeEvents(), ElementsAre("second down", "first down", "parent down", "behind down"));
}

TEST(Director, AReplacedSceneIsCleanedUpAndItsLayerCanJoinANewOne) {
  // Held by the test, since the layer has to outlive the scene that is about to be dropped.
  const RefPtr<Probe> kept = Probe::create("kept");
  show(kept);
  // A weak pointer shows when the scene is freed without keeping it alive.
  const WeakPtr<Scene> first = director().getRunningScene();
  kept->runAction(act::delay(100));

  director().replaceScene(Scene::createWith(Probe::create("other")));
  // Until the next frame the old scene is still the running one.
  EXPECT_EQ(director().getRunningScene(), first.get());
  stepFrames();
  EXPECT_THAT(takeEvents(), ElementsAre("kept exit", "other enter", "other entered"));
  EXPECT_FALSE(first);
  EXPECT_FALSE(kept->getParent());
  // The delay had 100 seconds to go, so it was stopped by the cleanup and did not run out.
  EXPECT_FALSE(kept->hasRunningActions());

  show(kept);
  EXPECT_EQ(director().getRunningLayer<Probe>(), kept.get());
}

TEST(Director, APushedOverSceneOnlyExits) {
  Probe* under = Probe::create("under");
  show(under);
  under->runAction(act::delay(100));
  director().pushScene(transition::fade(0.1f, Scene::createWith(Probe::create("over"))));
  test::stepSeconds(0.5f);
  // The new scene enters before the old one exits, and "entered" comes only once the fade is over.
  // A plain replacement, in contrast, exits the old scene first.
  EXPECT_THAT(takeEvents(), ElementsAre("over enter", "under exit", "over entered"));

  director().popScene();
  stepFrames();
  EXPECT_THAT(takeEvents(), ElementsAre("over exit", "under enter", "under entered"));
  // Unlike a replaced scene, the covered one keeps its actions, so the delay is still there when
  // it returns.
  EXPECT_TRUE(under->hasRunningActions());
  EXPECT_TRUE(under->isShown());
}

TEST(Director, DuringATransitionBothScenesDrawAndInputIsOff) {
  show(Probe::create("old"));
  director().replaceScene(
      transition::moveIn(0.2f, Scene::createWith(Probe::create("new")), transition::Edge::Right));
  // Three frames end well inside the 0.2 second move, so both scenes are still present.
  stepFrames(3);
  test::tapAt({});
  input().keyReleased(Key::Back);
  director().getRunningScene()->visit(*Renderer::getInstance(), {});
  // Neither the tap nor the key left a line. The old scene draws first, which puts the new one on
  // top.
  EXPECT_THAT(takeEvents(), ElementsAre("new enter", "old draw", "new draw"));

  test::stepSeconds(0.3f);
  test::tapAt({});
  EXPECT_THAT(takeEvents(), ElementsAre("old exit", "new entered", "new down", "new up"));
  // The move has to end exactly at the origin, with no remainder of the slide left.
  EXPECT_EQ(director().getRunningScene()->getPosition(), Vec2());
}

TEST(Director, QuittingInATransitionFreesEverythingOnTheNextFrame) {
  // Counted before the test creates anything, so that equality at the end means every object made
  // since has been freed, the unfinished transition included.
  const auto before = Ref::getLiveCount();
  show(Probe::create("old"));
  director().replaceScene(transition::fade(1, Scene::createWith(Probe::create("new"))));
  stepFrames(2);
  director().quit();
  EXPECT_FALSE(director().hasQuit());
  stepFrames();
  EXPECT_TRUE(director().hasQuit());
  EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST(Input, ASwallowedTouchStopsAndOneThatLosesItsInputIsCancelled) {
  Probe* back = Probe::create("back");
  Probe* front = Probe::create("front");
  front->setSwallowsTouches(true);
  back->addChild(front);
  show(back);

  input().touchDown({});
  input().setEnabled(false);
  input().touchUp({});
  test::tapAt({});
  // The front layer swallows the touch, so the back one never hears of it. Switching input off
  // cancels the touch at once; the later release and the whole tap then reach nobody.
  EXPECT_THAT(takeEvents(), ElementsAre("front down", "front cancel"));
}

TEST(Input, AListenerEnabledDuringADispatchMissesThatKey) {
  Probe* back = Probe::create("back");
  Probe* front = Probe::create("front");
  back->addChild(front);
  back->setKeyEnabled(false);
  // The front layer gets the key first and enables the one behind it, which must still wait for
  // the next key.
  front->onKey = [back] { back->setKeyEnabled(true); };
  show(back);

  input().keyReleased(Key::Back);
  EXPECT_THAT(takeEvents(), ElementsAre("front key"));
  input().keyReleased(Key::Back);
  EXPECT_THAT(takeEvents(), ElementsAre("front key", "back key"));
}

}  // namespace
