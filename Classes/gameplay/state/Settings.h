#pragma once

namespace classic {

enum EMODE_TYPE { kPuzzleMode = 0, kClassicMode = 1, kArcadeMode = 2 };

/// The numbers are saved.
enum EAIM_METHOD : int {
  /// A sight that floats above the finger.
  kAimTarget = 0,
  /// Dots along the shot's path.
  kAimLaser = 1,
  kAimNone = 2,
};

/// The player's options: an aiming method for each game mode, and the colour-blind switch.
class Settings {
 public:
  static Settings* getInstance();

  EAIM_METHOD ClassicAimingMethod() const { return classicAimingMethod; }
  EAIM_METHOD PuzzleAimingMethod() const { return puzzleAimingMethod; }
  EAIM_METHOD ArcadeAimingMethod() const { return arcadeAimingMethod; }
  void SetClassicAimingMethod(EAIM_METHOD method);
  void SetPuzzleAimingMethod(EAIM_METHOD method);
  void SetArcadeAimingMethod(EAIM_METHOD method);

  /// The method of the current mode.
  EAIM_METHOD GetAimingMethod() const;
  void SetAimingMethod(EAIM_METHOD method);

  bool GetColorblind() const { return colorblind; }
  void SetColorblind(bool on);

  /// The mode is not saved.
  EMODE_TYPE GetMode() const { return mode; }
  void SetMode(EMODE_TYPE newMode) { mode = newMode; }

 private:
  Settings();

  EAIM_METHOD classicAimingMethod;
  EAIM_METHOD puzzleAimingMethod;
  EAIM_METHOD arcadeAimingMethod;
  bool colorblind;
  EMODE_TYPE mode = kPuzzleMode;
};

}  // namespace classic
