#pragma once

class LevelInitializer;

namespace puzzle {

class BoardProtocol;

/// Makes the frontier level easier, a step every ten hours, for a player who has lost it five times or more.
/// All its state is in the settings.
class EaseMechanism {
 public:
  static EaseMechanism* getInstance();

  /// `index` counts from 0. Results of levels other than the frontier are ignored.
  void ReportLose(int index);
  void ReportWin(int index);

  /// Fills `board` from `definition`, which it first edits when easing is due.
  void SetLevel(LevelInitializer* definition, BoardProtocol* board);

  /// Makes the frontier's next start step the easing up from at least `easeLevel`.
  void ForceEaseCurrentLevel(int easeLevel);
};

}  // namespace puzzle
