#pragma once

#include <stdexcept>

#include "Classes/shell/wallet/BoostTypes.h"
#include "engine/core/RefPtr.h"

namespace puzzle {
class ArcadeLevelLayer;
}

namespace dev {

class Session;

/// Something that the game must never do: a turn without end, a locked cannon, a census that is wrong.
struct PlayFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A greedy player. It looks at the board, but acts only through touches: it shoots, swaps, and uses the
/// lanterns that play has lit. It never buys anything. Whatever waits for the game throws `PlayFault` when it
/// waits in vain.
class Bot {
 public:
  enum class Style { Win, Lose };

  /// Plays the level screen that is running.
  explicit Bot(Session& session);

  /// Until the level is won and its bonus is over, or its budget is spent.
  void playLevel(Style style);
  /// At most that many. It returns as soon as the last has left, or the level is decided.
  void playShots(Style style, int count);
  int getShotCount() const { return shots; }

  /// False when the level has ended instead.
  bool waitForCannon();
  /// Aims that many degrees from the vertical and lets go. It does not wait for the turn.
  void shoot(float angle);
  /// These two need a cannon that can shoot, and the second a lit lantern.
  void takeBestShot();
  void throwBomb();

 private:
  bool hasLevelEnded() const;
  void takeTurn(Style style);
  void swap();
  void arm(BoostTypes kind);

  Session& session;
  engine::RefPtr<puzzle::ArcadeLevelLayer> screen;
  int shots = 0;
};

}  // namespace dev
