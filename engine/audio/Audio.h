#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// Names one playing of an effect. Never reused, so stopping an effect that has ended is harmless.
using SoundId = unsigned;
inline constexpr SoundId kNoSound = 0;

/// Sound effects and one piece of music at a time, by asset name. Game thread only.
///
/// Until `openDevice()` has succeeded everything is silent and nothing is decoded, but the rest holds:
/// missing files are reported, and looping music counts as playing. A missing or damaged file is logged once.
class Audio {
 public:
  using EffectObserver = std::function<void(const std::string& file)>;

  static Audio* getInstance();

  /// False, with a line in the log, where there is no sound device.
  bool openDevice();
  void closeDevice();

  void preloadEffect(const std::string& file);
  /// When every voice is busy, the effect that has played longest makes way.
  SoundId playEffect(const std::string& file);
  void stopEffect(SoundId sound);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  /// From 0 to 1.
  void setEffectsVolume(float volume);
  /// Tells `observer` of every effect that is played, heard or not.
  void setEffectObserver(EffectObserver observer) { effectObserver_ = std::move(observer); }

  void preloadMusic(const std::string& file);
  /// Replaces the music that is playing.
  void playMusic(const std::string& file, bool loop = true);
  /// With `release`, also frees the piece's data.
  void stopMusic(bool release = false);
  void pauseMusic();
  void resumeMusic();
  /// Paused music counts as playing.
  bool isMusicPlaying() const;
  /// The file that is playing, or an empty string.
  std::string getMusicFile() const { return isMusicPlaying() ? musicFile_ : std::string(); }

 private:
  Audio();
  ~Audio();

  std::unique_ptr<Mixer> mixer_;
  EffectObserver effectObserver_;
  SoundId lastSound_ = kNoSound;
  float effectsVolume_ = 1;
  std::string musicFile_;
  bool musicLoops_ = false;
};

}  // namespace engine
