#pragma once

#include <array>

#include "Classes/gameplay/screen/StarScores.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

namespace puzzle {

/// The beam along the top of the level screen: the score, the score bar with its three stars, and the count
/// of freed dolls. It sits at the screen's origin, so its space is the screen's. All its pointers are
/// descendants.
class TopBar : public engine::Node {
 public:
  /// Takes `scoreLabel` in as a descendant; its text stays the caller's business.
  explicit TopBar(engine::Label* scoreLabel);

  /// Empties the bar and the counter, and moves the stars to where `level` has them.
  void startLevel(const LevelInitializer& level);
  /// Runs the bar up to `total`.
  void showScore(int total);
  /// Lights the stars up to `star`, which counts from 1.
  void lightStars(int star);
  void showDollsFreed(int count);

  engine::Rect getBeamBox() const;
  engine::Vec2 getScoreBarPosition() const { return barGauge.center(); }
  engine::Vec2 getStarPosition(int star) const;
  engine::Vec2 getTargetPosition() const;

  const engine::ProgressBar* getScoreBar() const { return scoreBar; }
  int getLitStarCount() const;
  const engine::Label* getDollsFreedLabel() const { return dollsFreedLabel; }

 private:
  struct StarMarker {
    engine::Sprite* empty = nullptr;
    engine::Sprite* full = nullptr;
  };

  void createBeam();
  void createScoreBar();
  void createScoreHole(engine::Label* scoreLabel);
  void createDollCounter();
  engine::Sprite* addBarPiece(const char* image);
  engine::Label* addCounterLabel(engine::Label* label, float anchorX, float x);
  /// The share of the bar that `score` fills; above 1 for a score beyond its end.
  float barShareOf(int score) const;

  StarScores starScores;
  engine::Sprite* upperBar = nullptr;
  /// Where the score bar lies.
  engine::Rect barGauge;
  engine::ProgressBar* scoreBar = nullptr;
  std::array<StarMarker, StarScores::kMaxStars> starMarkers;
  engine::Sprite* targetIcon = nullptr;
  engine::Label* dollsFreedLabel = nullptr;
  engine::Label* dollsTargetLabel = nullptr;
};

}  // namespace puzzle
