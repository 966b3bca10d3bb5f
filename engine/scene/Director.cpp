/*
 * Runs the game frame by frame and lets the running scene catch up with the top of the stack.
 * Requests change only the stack or a flag; `step` acts on them before it updates the scheduler. A
 * transition sits on the stack like any other scene until it finishes or is overtaken, and then
 * its incoming scene takes its place.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

TransitionScene* asTransition(Scene* scene) {
  return dynamic_cast<TransitionScene*>(scene);
}

/// Undoes what a transition may have done to a scene.
void restorePose(Scene& scene) {
  scene.setPosition({});
  scene.setVisible(true);
}

}  // namespace

Director* Director::getInstance() {
  static auto* instance = new Director;
  return instance;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (stack_.empty()) stack_.emplace_back();
  stack_.back() = scene;
}

void Director::pushScene(Scene* scene) {
  if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
  if (stack_.size() > 1) {
    stack_.pop_back();
  } else {
    quit();
  }
}

bool Director::isChangingScene() const {
  return !stack_.empty() && (stack_.back() != running_ || asTransition(running_));
}

Node* Director::getFirstChildOfRunningScene() const {
  return running_ ? running_->getFirstChild() : nullptr;
}

void Director::stopAnimation() {
  animating_ = false;
  InputDispatcher::getInstance()->cancelTouch();
}

void Director::step(float seconds) {
  // Tested before `animating_`, so that quitting also works while the frames are stopped.
  if (quitRequested_) {
    shutDown();
  } else if (animating_) {
    Clock::advanceFrame(seconds);
    changeSceneIfDue();
    Scheduler::getInstance()->update(seconds);
  }
  Ref::drainAutoreleasePool();
  Settings::getInstance()->commit();
}

void Director::draw(Renderer& renderer) {
  TexturePreloader::getInstance()->advance();
  renderer.beginFrame(visibleSize_);
  if (running_ && running_->isVisible()) running_->visit(renderer, {});
  renderer.endFrame();
}

void Director::changeSceneIfDue() {
  if (stack_.empty()) return;
  // A transition that is overtaken by a request for yet another scene is cut short.
  const TransitionScene* transition = asTransition(running_);
  if (transition && (transition->isFinished() || stack_.back() != running_)) completeTransition();
  // After a finished transition the incoming scene is both running and on top, so nothing is
  // entered twice.
  if (stack_.back() != running_) enterTopScene();
}

void Director::completeTransition() {
  // Holds the transition, since the next lines drop the references in the stack and in `running_`.
  const RefPtr<TransitionScene> transition = asTransition(running_);
  Scene* incoming = transition->getIncomingScene();
  std::ranges::replace(stack_, running_, RefPtr<Scene>(incoming));
  running_ = incoming;
  leave(transition->getOutgoingScene());
  leave(transition);
  restorePose(*incoming);
  incoming->onEnterTransitionDidFinish();
}

void Director::enterTopScene() {
  InputDispatcher::getInstance()->cancelTouch();
  // Keeps the old scene alive while it leaves, even if the stack has let go of it.
  const RefPtr<Scene> previous = std::exchange(running_, stack_.back());
  if (TransitionScene* transition = asTransition(running_)) {
    // The outgoing scene does not leave yet; `completeTransition` sees to that.
    transition->setOutgoingScene(previous);
  } else {
    leave(previous);
  }
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
}

void Director::leave(Scene* scene) {
  if (!scene) return;
  scene->onExit();
  restorePose(*scene);
  // With B pushed over A, A is still on the stack and keeps its tasks and children. A replaced
  // scene is not, and loses both.
  const bool willReturn = std::ranges::count(stack_, scene, &RefPtr<Scene>::get) > 0;
  if (willReturn) return;
  scene->cleanup();
  scene->removeAllChildren();
}

void Director::shutDown() {
  if (std::exchange(hasQuit_, true)) return;
  if (asTransition(running_)) completeTransition();
  // Emptied before `leave`, which would otherwise find the running scene on the stack and skip its
  // cleanup.
  stack_.clear();
  leave(running_);
  running_ = nullptr;
}

}  // namespace engine
