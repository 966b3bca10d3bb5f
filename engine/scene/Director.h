#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Node;
class Renderer;
class Scene;

/// Owns the stack of scenes and makes the frames. Changes of scene, and quitting, take effect on the next
/// frame.
class Director {
 public:
  static constexpr Size kDefaultSize{720, 1280};

  static Director* getInstance();

  /// The logical size of the window. The platform sets it once, before the first scene is made.
  void setVisibleSize(Size size) { visibleSize_ = size; }
  Size getVisibleSize() const { return visibleSize_; }

  /// Also shows the first scene. The replaced scene is cleaned up and lets go of its children.
  void replaceScene(Scene* scene);
  /// The covered scene only exits, and enters again after `popScene`.
  void pushScene(Scene* scene);
  /// Popping the last scene quits.
  void popScene();
  /// During a transition, that is the transition.
  Scene* getRunningScene() const { return running_; }
  /// The running scene's first child, if it is a `T`.
  template <class T>
  T* getRunningLayer() const {
    return dynamic_cast<T*>(getFirstChildOfRunningScene());
  }
  /// True from the request for another scene until that scene has fully taken over.
  bool isChangingScene() const;

  void quit() { quitRequested_ = true; }
  bool hasQuit() const { return hasQuit_; }

  /// Stop and restart the frames, for the time spent in the background.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  /// Advances the game by one frame, without drawing it. Ends by saving the frame's settings as one
  /// transaction.
  void step(float seconds);
  /// Draws the running scene as one frame.
  void draw(Renderer& renderer);

 private:
  Director() = default;
  Node* getFirstChildOfRunningScene() const;
  void changeSceneIfDue();
  void completeTransition();
  void enterTopScene();
  void leave(Scene* scene);
  void shutDown();

  Size visibleSize_ = kDefaultSize;
  /// What has been asked for; `running_` catches up with its top on the next frame.
  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  bool animating_ = true;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

inline Size visibleSize() {
  return Director::getInstance()->getVisibleSize();
}

}  // namespace engine
