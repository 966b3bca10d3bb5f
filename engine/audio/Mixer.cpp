/*
 * Wraps SDL_mixer: opens the device, decodes files on first use and spreads effects over a fixed
 * set of voices. A voice is an SDL_mixer channel, and two arrays note which id it played last and
 * when that began. `playEffect` uses them to drop near-simultaneous copies and to pick the voice
 * to take over, `stopEffect` to find an effect by its id.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a pop is heard with its picture, and a busy frame causes no crackle.
constexpr int kBufferSamples = 1024;
/// About one buffer: effects started within it begin on the same sample.
constexpr Uint64 kDoublingMilliseconds = 25;

template <class Cache, class Decode>
auto* loadOnce(Cache& cache, const std::string& file, Decode decode) {
  // The entry is made before decoding, so a failed file remains as null and later calls return
  // that at once.
  const auto [entry, isNew] = cache.try_emplace(file);
  if (isNew) {
    FileUtils* files = FileUtils::getInstance();
    entry->second.reset(decode(files->getFullPath(file).c_str()));
    if (!entry->second) files->reportDamaged(file);
  }
  return entry->second.get();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    logError("No sound device, playing in silence: %s", SDL_GetError());
    // Undoes the start of the audio subsystem only if it succeeded, and after the log line has
    // read the error.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Channels must match the indices of the voice arrays; SDL_mixer itself starts with 8.
  Mix_AllocateChannels(kVoiceCount);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  // Freeing a sound stops it, and needs the device still open.
  effects_.clear();
  music_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::loadEffect(const std::string& file) {
  return loadOnce(effects_, file, [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* Mixer::loadMusic(const std::string& file) {
  return loadOnce(music_, file, Mix_LoadMUS);
}

void Mixer::playEffect(const std::string& file, SoundId sound) {
  Mix_Chunk* chunk = loadEffect(file);
  // A dropped copy still has an id from `Audio`, but no voice holds it, so stopping it does
  // nothing.
  if (!chunk || isDoubled(chunk)) return;
  const int voice = chooseVoice();
  voices_[voice] = sound;
  startTicks_[voice] = SDL_GetTicks64();
  // Zero is the number of repeats, so the effect plays once.
  Mix_PlayChannel(voice, chunk, 0);
}

void Mixer::stopEffect(SoundId sound) {
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    // An id stays here after its effect has ended, until the voice is used again; halting an idle
    // channel does no harm.
    if (voices_[voice] == sound) Mix_HaltChannel(voice);
  }
}

bool Mixer::isDoubled(const Mix_Chunk* chunk) const {
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    const bool justStarted = SDL_GetTicks64() - startTicks_[voice] < kDoublingMilliseconds;
    // With a start at 1000 ms, a copy at 1020 is dropped and one at 1025 plays. `Mix_Playing` is
    // needed too, because a channel still reports its last chunk after that has ended.
    if (justStarted && Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
  }
  return false;
}

int Mixer::chooseVoice() const {
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    // Paused voices count as playing, so they are not taken as free.
    if (!Mix_Playing(voice)) return voice;
  }
  // Reached only when all voices are busy. Ids grow, so with 5 to 28 playing, the voice that holds
  // 5 is cut off.
  return static_cast<int>(std::ranges::min_element(voices_) - voices_.begin());
}

}  // namespace engine
