#pragma once

#include <functional>
#include <vector>

#include "engine/scene/TransitionScene.h"

/// Lowers a theatre curtain, sets the incoming scene up behind it, and raises it again.
class LoadingTransition : public engine::TransitionScene {
 public:
  /// The curtain keeps its own time, whatever `duration` is. With `withAd`, an advertisement may come before
  /// the set-up. Null without an incoming scene.
  static LoadingTransition* create(float duration, engine::Scene* incoming, bool withAd);
  LoadingTransition(float duration, engine::Scene* incoming, bool withAd);

  /// Runs once, when the curtain is up again. An empty one is ignored.
  void SetCallback(std::function<void()> onFinished);

  void onEnter() override;
  void finish() override;

 private:
  struct Piece {
    engine::RefPtr<Node> sprite;
    /// How long it takes to come down, and to go up.
    float seconds;
  };

  void lowerCurtain();
  /// Positions are in fractions of the window.
  void lower(Node* sprite, int zOrder, float x, float fromY, float toY, float seconds);
  void loaded();
  void setUpIncomingScene();
  void finished();

  std::function<void()> callback;
  engine::RefPtr<Node> shade;
  std::vector<Piece> pieces;
  bool withAd;
};
