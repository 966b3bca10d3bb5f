#pragma once

#include <map>
#include <string>

#include "Classes/gameplay/board/Cell.h"
#include "engine/core/Geometry.h"

namespace puzzle {

/// The game state that the screens and the rules share. Game thread only.
///
/// The public fields are scratch state, each written by one screen or by the shot before anyone reads it.
/// What outlives the run is behind the setters, which save it the moment it changes.
class SharedMembers {
 public:
  static SharedMembers* getInstance();

  bool GetIfSound() const { return isSound; }
  void SetIfSound(bool on);
  bool GetIfMusic() const { return isMusic; }
  void SetIfMusic(bool on);
  float GetSoundVol() const { return soundVolume; }
  void SetSoundVol(float volume);

  /// The frontier: the index of the first level not yet passed, and so the number of the last one passed.
  int GetUserGreatestLevel() const { return greatestLevel; }
  /// Also makes `level` current. A value outside the catalogue is ignored.
  void SetUserGreatestLevel(int level);
  /// The selected level, counted from 1.
  int GetUserCurrentLevel() const { return currentLevel; }
  void SetUserCurrentLevel(int level) { currentLevel = level; }
  /// Moves the frontier past the level `index` when `score` shows that it was passed. Never moves it back.
  void CheckForUserGreatestLevelUpdate(int index, int score);

  /// Best results by level index (the level's number less 1), or -1 when there is none or it is 0.
  int GetLevelsScores(int index) const;
  int GetLevelsStars(int index) const;
  void SetLevelsScores(int index, int score);
  void SetLevelsStars(int index, int stars);
  /// These two load the value from the progress store.
  void SetLevelsScores(int index);
  void SetLevelsStars(int index);

  /// First-time events: small numbers, chosen by the callers, of things that happen once for each player.
  void SaveFTE(int event);
  bool GetFTE(int event) const;

  /// Whether three hours have passed since the player was last asked for a rating.
  bool NeedToShowRate() const;
  void SetLastShowRateToNow();
  bool GetDidLastWin() const;
  void SetDidLastWin(bool won);
  bool GetIfWatchedComics() const;
  void SetIfWatchedComics(bool watched);

  /// Records the app's version and tells whether it differs from that of the previous launch.
  bool HandleLastUpdate(int versionCode);

  void SaveCurrentTimestamp();
  /// Adds the seconds since the last time stamp, and stamps again.
  void AddToTotalPlayedTime();
  int GetTotalPlayedTime() const;

  std::string GetDeviceId() const { return deviceId; }

  // The board's layout, set by the level screen.

  /// The size unit of the level screen: the width of one bubble, in points.
  double ballWidth = 0;
  /// The x of the leftmost and the rightmost bubble centres.
  float boardLeftX = 0;
  float boardRightX = 0;
  /// The y of the centres of row 0.
  double boardTopY = 0;
  int columnCount = 0;
  /// The number of rows that `ballWidth` is fitted to.
  int sizingRowCount = 0;
  /// The level's rows, and at least `boardScrollBaseRow`.
  int levelRowCount = 0;
  /// How many rows stay on screen when the board scrolls.
  int boardScrollBaseRow = 0;
  /// The world y of the bouncing variant's laser.
  float bouncingFloorY = 0;

  // The shot being traced, in the space of the bubbles node.

  /// The last touch, in window points.
  float touchX = 0;
  float touchY = 0;
  double aimSlope = 0;
  float pathX = 0;
  float pathY = 0;
  double stepX = 0;
  double stepY = 0;
  /// The last free cell that the path crossed.
  int pathRow = 0;
  int pathColumn = 0;
  bool bouncedOffWall = false;
  bool bouncedOffCeiling = false;
  bool pathBelowCannon = false;
  bool turretCaptured = false;
  Cell turretCell;
  Cell landingCell;
  engine::Vec2 landingPoint;
  int lastShotColour = 0;

  // Gates that let a sound play once where many things would ask for it.

  bool chainsSoundAllowed = true;
  bool colourRandomiserSetOff = false;
  bool miniBombSetOff = false;
  /// Popups keep their swish silent while this is set.
  bool startPopupSoundPlaying = false;
  /// Cleared while the level screen answers its own question about quitting.
  bool noButtonClickSound = true;

  // What one screen leaves for another.

  bool justLaunched = false;
  /// The host's word, at launch, on whether this is a new installation.
  bool newUser = false;
  /// -1 at launch and after a reset of progress.
  int lastStarsShown = -1;
  bool inLevel = false;
  bool superAimPicked = false;
  bool superSwapPicked = false;
  bool replayRequested = false;
  bool nextRequested = false;
  /// The map opens the popup of the level after this one when it returns; -1 for none.
  int nextLevelOnMap = -1;
  /// When the player tapped a rating star, in seconds since the epoch.
  int rateTapTime = 0;
  bool syncOnWelcome = false;
  int syncEntryCount = 0;
  int mapHeight = 0;
  int greatestAtFriendsReload = 0;
  int greatestAtMapUpdate = 0;
  /// The free space that popups keep around them.
  engine::Vec2 popupMargins;

 private:
  SharedMembers();

  bool isSound;
  bool isMusic;
  float soundVolume;
  std::string deviceId;
  /// A '1' or a '0' for each event.
  std::string firstTimeEvents;
  std::map<int, int> levelScores;
  std::map<int, int> levelStars;
  int greatestLevel = 0;
  int currentLevel = 0;
};

/// `SharedMembers::ballWidth`, for laying out nodes.
inline float ballWidth() {
  return static_cast<float>(SharedMembers::getInstance()->ballWidth);
}

}  // namespace puzzle
