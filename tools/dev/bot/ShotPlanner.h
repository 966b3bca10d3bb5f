#pragma once

#include <map>
#include <vector>

#include "tools/dev/bot/BoardSketch.h"

namespace puzzle {
class BaseBubblesModeProtocol;
}

namespace dev {

/// Rates the shots that can be made now, looking one shot ahead. It traces paths with the game's own tracer,
/// so it may only be made and used while the cannon is ready.
class ShotPlanner {
 public:
  struct Shot {
    /// Degrees from the vertical.
    float angle = 0;
    float worth = 0;
  };

  explicit ShotPlanner(puzzle::BaseBubblesModeProtocol& screen);

  /// The cells that a shot can reach, each with an angle that leads there.
  const std::map<puzzle::Cell, float>& getLandings() const { return landings; }

  Shot bestShot(int color) const;
  Shot worstShot(int color) const;
  Shot bestBomb() const;
  Shot bestFireball() const;

 private:
  void findLandings();
  std::vector<Shot> rateShots(int color) const;
  float worthOfShot(puzzle::Cell landing, int color) const;
  BoardSketch::Cells cellsCrossedByFireball(float angle) const;

  puzzle::BaseBubblesModeProtocol& screen;
  BoardSketch sketch;
  std::map<puzzle::Cell, float> landings;
};

}  // namespace dev
