#pragma once

#include "Classes/effects/comics/ComicPageLayer.h"
#include "engine/scene/Scene.h"

namespace puzzle {

class LevelsMapLayer;

/// A short animation for a new part of the map. Its scene is pushed over another, and pops itself at the end.
class ComicsWorldLayer : public ComicPageLayer {
 public:
  enum Kind { kClownValle = 1, kAirBaloon = 2 };

  /// `kind` must be a `Kind`.
  static engine::Scene* createScene(int kind, LevelsMapLayer* levelMap, bool extraStep);
  /// Null for an unknown kind.
  static ComicsWorldLayer* create(int kind, LevelsMapLayer* levelMap, bool extraStep);
  ~ComicsWorldLayer() override;

  using ComicPageLayer::init;
  virtual bool init(int kind, LevelsMapLayer* levelMap, bool extraStep);
  void PreloadCache();
  void setScene() override;

  void comicsCallbackHandler(engine::Armature* sender, engine::MovementEvent event,
                             const std::string& movement) override;
  /// Not before `setScene`.
  void comicsEnded();

 private:
  struct Comic;
  static const Comic* findComic(int kind);

  const Comic* comic = nullptr;
  /// The opener's. Neither changes what the comic does.
  LevelsMapLayer* levelMap = nullptr;
  bool extraStep = false;
};

}  // namespace puzzle
