/*
 * Enters the incoming scene after the transition itself, and draws it over the outgoing one,
 * leaving out a hidden scene.
 */
#include "engine/scene/TransitionScene.h"

namespace engine {

void TransitionScene::onEnter() {
  Scene::onEnter();
  incoming_->onEnter();
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld) {
  for (Scene* scene : {outgoing_.get(), incoming_.get()}) {
    if (scene && scene->isVisible()) scene->visit(renderer, parentToWorld);
  }
  Scene::visit(renderer, parentToWorld);
}

}  // namespace engine
