/*
 * Keeps the shared state in one object, created on first use, and saves part of it in the settings
 * store. Sound, music, volume and first-time events are read once by the constructor; their
 * setters then write both the field and the store. The rating time, last result, comics, version
 * and played time have no field and go to the store on each call. Scores, stars and the frontier
 * live only in memory here, and the one-argument setters fill them from the progress store.
 */
#include "Classes/gameplay/state/SharedMembers.h"

#include "Classes/levels/LevelCase.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"

namespace puzzle {
namespace {

// Players' saved values lie under these exact strings. Renaming a key loses the value saved under
// the old one.
constexpr char kSoundKey[] = "isSound";
constexpr char kMusicKey[] = "isMusic";
constexpr char kVolumeKey[] = "SoundVol";
constexpr char kFirstTimeEventsKey[] = "FTE";
constexpr char kWatchedComicsKey[] = "watched_comics";
constexpr char kVersionKey[] = "last_version_code";
constexpr char kRateShownKey[] = "last_rate_show";
constexpr char kLastWonKey[] = "did_last_try_win";
constexpr char kPlayedTimeKey[] = "total_played_time";
constexpr char kTimestampKey[] = "current_session_timestamp";

constexpr int kSecondsBetweenRatePrompts = 3 * 60 * 60;

engine::Settings& store() {
  return *engine::Settings::getInstance();
}

int now() {
  return static_cast<int>(engine::Clock::nowSeconds());
}

int resultOrNone(const std::map<int, int>& results, int index) {
  const auto found = results.find(index);
  return found == results.end() || found->second == 0 ? -1 : found->second;
}

}  // namespace

SharedMembers* SharedMembers::getInstance() {
  static auto* instance = new SharedMembers;
  return instance;
}

SharedMembers::SharedMembers()
    : isSound(store().getBool(kSoundKey, true)),
      isMusic(store().getBool(kMusicKey, true)),
      soundVolume(store().getFloat(kVolumeKey, 1)),
      deviceId(GameCenter::getDeviceId()),
      firstTimeEvents(store().getString(kFirstTimeEventsKey)) {}

void SharedMembers::SetIfSound(bool on) {
  isSound = on;
  store().setBool(kSoundKey, on);
}

void SharedMembers::SetIfMusic(bool on) {
  isMusic = on;
  store().setBool(kMusicKey, on);
}

void SharedMembers::SetSoundVol(float volume) {
  soundVolume = volume;
  store().setFloat(kVolumeKey, volume);
}

void SharedMembers::SetUserGreatestLevel(int level) {
  // With 1000 levels the accepted values are 0 to 999. Passing index 999 asks for 1000, which
  // leaves the frontier where it is.
  if (level < 0 || level >= LevelCase::getInstance()->GetGreatestLevel()) return;
  greatestLevel = level;
  currentLevel = level;
}

void SharedMembers::CheckForUserGreatestLevelUpdate(int index, int score) {
  const bool inCatalogue = index < LevelCase::getInstance()->GetGreatestLevel();
  // With the frontier at 4, a score on index 4 moves it to 5, while a replay of index 2 changes
  // nothing.
  if (score > 0 && index >= greatestLevel && inCatalogue) SetUserGreatestLevel(index + 1);
}

int SharedMembers::GetLevelsScores(int index) const {
  return resultOrNone(levelScores, index);
}

int SharedMembers::GetLevelsStars(int index) const {
  return resultOrNone(levelStars, index);
}

void SharedMembers::SetLevelsScores(int index, int score) {
  CheckForUserGreatestLevelUpdate(index, score);
  levelScores[index] = score;
}

void SharedMembers::SetLevelsStars(int index, int stars) {
  levelStars[index] = stars;
}

void SharedMembers::SetLevelsScores(int index) {
  // Goes through the two-argument overload, so loading a score can also move the frontier and the
  // current level.
  SetLevelsScores(index, FBUserDefault::getInstance()->getLevelScore(index));
}

void SharedMembers::SetLevelsStars(int index) {
  SetLevelsStars(index, FBUserDefault::getInstance()->getLevelStars(index));
}

void SharedMembers::SaveFTE(int event) {
  if (event < 0) return;
  // Pads the gap with '0': saving event 4 into "01" gives "01000" here and "01001" after the next
  // line.
  if (event >= std::ssize(firstTimeEvents)) firstTimeEvents.resize(event + 1, '0');
  firstTimeEvents[event] = '1';
  store().setString(kFirstTimeEventsKey, firstTimeEvents);
}

bool SharedMembers::GetFTE(int event) const {
  return event >= 0 && event < std::ssize(firstTimeEvents) && firstTimeEvents[event] != '0';
}

bool SharedMembers::NeedToShowRate() const {
  return now() - kSecondsBetweenRatePrompts >= store().getInt(kRateShownKey);
}

void SharedMembers::SetLastShowRateToNow() {
  store().setInt(kRateShownKey, now());
}

bool SharedMembers::GetDidLastWin() const {
  return store().getBool(kLastWonKey, true);
}

void SharedMembers::SetDidLastWin(bool won) {
  // A missing value reads as a win, so a first win writes nothing.
  if (won != GetDidLastWin()) store().setBool(kLastWonKey, won);
}

bool SharedMembers::GetIfWatchedComics() const {
  return store().getBool(kWatchedComicsKey);
}

void SharedMembers::SetIfWatchedComics(bool watched) {
  store().setBool(kWatchedComicsKey, watched);
}

bool SharedMembers::HandleLastUpdate(int versionCode) {
  // Must be read before the next line overwrites it. A stored 12 gives false for version 12 and
  // true for 13.
  const int previous = store().getInt(kVersionKey);
  store().setInt(kVersionKey, versionCode);
  const bool firstLaunch = previous == 0;
  return !firstLaunch && previous != versionCode;
}

void SharedMembers::SaveCurrentTimestamp() {
  store().setInt(kTimestampKey, now());
}

void SharedMembers::AddToTotalPlayedTime() {
  const int elapsed = now() - store().getInt(kTimestampKey, now());
  store().setInt(kPlayedTimeKey, GetTotalPlayedTime() + elapsed);
  // Without a new stamp the same seconds would be added again. From a stamp of 100, calls at 160
  // and 200 add 60 and 40.
  SaveCurrentTimestamp();
}

int SharedMembers::GetTotalPlayedTime() const {
  return store().getInt(kPlayedTimeKey);
}

}  // namespace puzzle
