/*
 * Holds the options in memory and writes each change through to the engine's settings. The stored
 * values are read once, when the first getInstance call builds the object, so a later direct write
 * to those keys is not noticed here. The mode only chooses which of the three aiming methods the
 * general getter and setter use.
 */
#include "Classes/gameplay/state/Settings.h"

#include "engine/storage/Settings.h"

namespace classic {
namespace {

constexpr char kClassicAimKey[] = "classicModeAim";
constexpr char kPuzzleAimKey[] = "puzzleModeAim";
constexpr char kArcadeAimKey[] = "arcadeModeAim";
constexpr char kColorblindKey[] = "ColorBlind";

EAIM_METHOD loadMethod(const char* key, EAIM_METHOD fallback) {
  return static_cast<EAIM_METHOD>(engine::Settings::getInstance()->getInt(key, fallback));
}

void changeMethod(EAIM_METHOD& field, const char* key, EAIM_METHOD method) {
  // An unchanged value is not written, so choosing the default on a new install leaves the key
  // absent and the fallback in force.
  if (field == method) return;
  field = method;
  engine::Settings::getInstance()->setInt(key, method);
}

}  // namespace

Settings* Settings::getInstance() {
  static Settings instance;
  return &instance;
}

// Puzzle mode falls back to the laser, the other two to the target.
Settings::Settings()
    : classicAimingMethod(loadMethod(kClassicAimKey, kAimTarget)),
      puzzleAimingMethod(loadMethod(kPuzzleAimKey, kAimLaser)),
      arcadeAimingMethod(loadMethod(kArcadeAimKey, kAimTarget)),
      colorblind(engine::Settings::getInstance()->getBool(kColorblindKey)) {}

void Settings::SetClassicAimingMethod(EAIM_METHOD method) {
  changeMethod(classicAimingMethod, kClassicAimKey, method);
}

void Settings::SetPuzzleAimingMethod(EAIM_METHOD method) {
  changeMethod(puzzleAimingMethod, kPuzzleAimKey, method);
}

void Settings::SetArcadeAimingMethod(EAIM_METHOD method) {
  changeMethod(arcadeAimingMethod, kArcadeAimKey, method);
}

EAIM_METHOD Settings::GetAimingMethod() const {
  switch (mode) {
    case kClassicMode: return classicAimingMethod;
    case kArcadeMode: return arcadeAimingMethod;
    // Puzzle mode lands here, and the default also gives every path a return value.
    default: return puzzleAimingMethod;
  }
}

void Settings::SetAimingMethod(EAIM_METHOD method) {
  switch (mode) {
    case kPuzzleMode: return SetPuzzleAimingMethod(method);
    case kClassicMode: return SetClassicAimingMethod(method);
    case kArcadeMode: return SetArcadeAimingMethod(method);
  }
}

void Settings::SetColorblind(bool on) {
  if (colorblind == on) return;
  colorblind = on;
  engine::Settings::getInstance()->setBool(kColorblindKey, on);
}

}  // namespace classic
