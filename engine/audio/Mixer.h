#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

/// The open sound device, and the sounds loaded for it. Private to Audio.
class Mixer {
 public:
  /// Null where there is no device.
  static std::unique_ptr<Mixer> open();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Null for a file that cannot be decoded, which is reported and not tried again.
  Mix_Chunk* loadEffect(const std::string& file);
  Mix_Music* loadMusic(const std::string& file);
  void releaseMusic(const std::string& file) { music_.erase(file); }

  /// Ids must grow: the lowest tells the oldest effect.
  void playEffect(const std::string& file, SoundId sound);
  void stopEffect(SoundId sound);

 private:
  static constexpr int kVoiceCount = 24;

  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  Mixer() = default;
  /// Copies of an effect that start together are heard as one, only loud enough to clip.
  bool isDoubled(const Mix_Chunk* chunk) const;
  int chooseVoice() const;

  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::map<std::string, std::unique_ptr<Mix_Music, Free>> music_;
  /// What each voice played last.
  std::array<SoundId, kVoiceCount> voices_{};
  std::array<Uint64, kVoiceCount> startTicks_{};
};

}  // namespace engine
