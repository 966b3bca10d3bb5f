/*
 * Animates the change of scenes as a pose worked out from progress alone. On entering, `Posed`
 * takes the pose for 0, has a tween drive the rest over the duration, and then calls `finish`.
 * `Fade` poses visibility and a veil's opacity, `Slide` the positions of the scenes.
 */
#include "engine/scene/Transitions.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/TransitionScene.h"

namespace engine::transition {
namespace {

/// A transition that is a function of its progress.
class Posed : public TransitionScene {
 public:
  using TransitionScene::TransitionScene;

  void onEnter() override {
    TransitionScene::onEnter();
    // Posed at once, because the tween takes its first step only in a later update.
    pose(0);
    const auto poser = [this](Node&) -> act::Tweener { return [this](float t) { pose(t); }; };
    runAction(act::sequence(act::tween(getDuration(), poser), act::call([this] { finish(); })));
  }

 private:
  virtual void pose(float progress) = 0;
};

class Fade final : public Posed {
 public:
  Fade(float duration, Scene* incoming, Color color)
      : Posed(duration, incoming), veil_(ColorLayer::create(color)) {
    addChild(veil_);
  }

 private:
  void pose(float progress) override {
    const bool pastMiddle = progress >= 0.5f;
    getIncomingScene()->setVisible(pastMiddle);
    if (Scene* outgoing = getOutgoingScene()) outgoing->setVisible(!pastMiddle);
    // The veil is opaque at the middle, which hides the switch of scenes: progress 0.25 gives half
    // of 255, 0.5 all of it, and 1 gives 0.
    veil_->setOpacity(toChannel(255 * (1 - std::abs(2 * progress - 1))));
  }

  RefPtr<ColorLayer> veil_;
};

class Slide final : public Posed {
 public:
  // The base is constructed before `start_`, so `beyond` can already read the content size.
  Slide(float duration, Scene* incoming, Edge from, bool pushes)
      : Posed(duration, incoming), start_(beyond(from)), pushes_(pushes) {}

 private:
  Vec2 beyond(Edge edge) const {
    switch (edge) {
      case Edge::Left: return getContentSize().at(-1, 0);
      case Edge::Right: return getContentSize().at(1, 0);
      case Edge::Top: return getContentSize().at(0, 1);
      case Edge::Bottom: return getContentSize().at(0, -1);
    }
    return {};
  }

  void pose(float progress) override {
    const float travelled = applyEasing(Easing::QuadOut, progress);
    getIncomingScene()->setPosition(start_ * (1 - travelled));
    // Both scenes stay `start_` apart: with its x at 400 and `travelled` at 0.25, the incoming one
    // is at 300 and the outgoing one at -100.
    if (pushes_ && getOutgoingScene()) getOutgoingScene()->setPosition(start_ * -travelled);
  }

  Vec2 start_;
  bool pushes_;
};

}  // namespace

Scene* fade(float duration, Scene* incoming, Color color) {
  return makeAutoreleased<Fade>(duration, incoming, color);
}

Scene* moveIn(float duration, Scene* incoming, Edge from) {
  return makeAutoreleased<Slide>(duration, incoming, from, false);
}

Scene* slideIn(float duration, Scene* incoming, Edge from) {
  return makeAutoreleased<Slide>(duration, incoming, from, true);
}

}  // namespace engine::transition
