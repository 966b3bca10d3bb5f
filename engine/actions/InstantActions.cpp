/*
 * Wraps plain functions as actions that take no time. Each runs its effect when advanced and hands
 * back all the seconds it was given, so a sequence goes straight on to its next step in the same
 * call.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(ActionContext&)> effect) : effect_(std::move(effect)) {}

  float getDuration() const override { return 0; }
  void start(Node&) override {}

  std::optional<float> advance(ActionContext& context, float seconds) override {
    effect_(context);
    return seconds;
  }

 private:
  std::function<void(ActionContext&)> effect_;
};

}  // namespace

ActionPtr call(std::function<void()> function) {
  return std::make_unique<Instant>([function = std::move(function)](ActionContext&) {
    // An empty function makes a step that does nothing.
    if (function) function();
  });
}

ActionPtr callWithNode(std::function<void(Node*)> function) {
  return std::make_unique<Instant>(
      [function = std::move(function)](ActionContext& context) { function(context.target); });
}

ActionPtr show() {
  return callWithNode([](Node* node) { node->setVisible(true); });
}

ActionPtr hide() {
  return callWithNode([](Node* node) { node->setVisible(false); });
}

ActionPtr place(Vec2 position) {
  return callWithNode([position](Node* node) { node->setPosition(position); });
}

ActionPtr removeSelf() {
  // Built on `Instant` directly because it must change the shared state, which `callWithNode`
  // doesn't pass on. Draining then keeps timed steps from running on the removed node.
  return std::make_unique<Instant>([](ActionContext& context) {
    context.target->removeFromParent();
    context.state = ActionContext::State::Draining;
  });
}

}  // namespace engine::act
