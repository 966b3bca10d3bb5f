#pragma once

#include <cstdint>

#include "Classes/effects/comics/ComicPageLayer.h"
#include "engine/scene/Scene.h"

/// The story in ten scenes, which "Skip" or a double tap cuts short.
class ComicsLayer : public ComicPageLayer {
 public:
  /// Must come before `setScene`.
  static void PreloadCache();
  /// The layer keeps `nextScene` until it hands over to it. Without one, it ends on its black cover.
  static engine::Scene* createScene(engine::Scene* nextScene = nullptr);
  static ComicsLayer* create(engine::Scene* nextScene = nullptr);
  explicit ComicsLayer(engine::Scene* nextScene) : nextScene(nextScene) {}
  ~ComicsLayer() override;

  bool init() override;
  void setScene() override;
  void onTouchesEnded(const engine::Touch& touch) override;

  void comicsCallbackHandler(engine::Armature* sender, engine::MovementEvent event,
                             const std::string& movement) override;
  /// Only the first call counts. Not before `setScene`.
  void comicsEnded();

 private:
  void addProgressBar();
  void addSkipButton();
  void showNextScene();

  engine::RefPtr<engine::Scene> nextScene;
  std::int64_t lastTouchEndMicroseconds = 0;
  bool ended = false;
};
