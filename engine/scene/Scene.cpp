/*
 * Builds scenes of the visible size and passes set-up on to the first child.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

Scene* Scene::create() {
  return makeAutoreleased<Scene>();
}

Scene* Scene::createWith(Node* layer) {
  Scene* scene = create();
  scene->addChild(layer);
  return scene;
}

Scene::Scene() {
  Node::setContentSize(visibleSize());
}

Node* Scene::getFirstChild() const {
  return getChildren().empty() ? nullptr : getChildren().front().get();
}

void Scene::setScene() {
  // First means lowest z, so a child behind the layer would take its place here.
  if (auto* layer = dynamic_cast<Layer*>(getFirstChild())) layer->setScene();
}

}  // namespace engine
