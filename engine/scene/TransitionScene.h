#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Stands in as the running scene while one scene gives way to another. Both scenes run, and draw under the
/// transition's own children. A subclass starts its animation in `onEnter` and calls `finish` at its end.
class TransitionScene : public Scene {
 public:
  TransitionScene(float duration, Scene* incoming) : duration_(duration), incoming_(incoming) {}

  /// The incoming scene takes over on the next frame.
  virtual void finish() { finished_ = true; }
  bool isFinished() const { return finished_; }

  float getDuration() const { return duration_; }
  Scene* getIncomingScene() const { return incoming_; }
  /// Null for the first scene of the run.
  Scene* getOutgoingScene() const { return outgoing_; }
  void setOutgoingScene(Scene* scene) { outgoing_ = scene; }

  void onEnter() override;
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 private:
  float duration_;
  RefPtr<Scene> incoming_;
  RefPtr<Scene> outgoing_;
  bool finished_ = false;
};

}  // namespace engine
