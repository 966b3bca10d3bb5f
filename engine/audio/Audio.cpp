/*
 * Plays effects and music through a `Mixer`, which exists only while a sound device is open. Calls
 * that need the device do nothing without it, while file checks, effect ids, the volume and the
 * current piece of music are kept up regardless. The rest of the game can thus make the same calls
 * with or without sound.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/FileUtils.h"

namespace engine {
namespace {

constexpr int kAllVoices = -1;
constexpr int kForever = -1;
/// At their full level, the overlapping pops of one group clip.
constexpr float kEffectsHeadroom = 0.6f;

bool checkExists(const std::string& file) {
  FileUtils* files = FileUtils::getInstance();
  if (files->exists(file)) return true;
  files->reportMissing(file);
  return false;
}

}  // namespace

Audio* Audio::getInstance() {
  static auto* instance = new Audio;
  return instance;
}

Audio::Audio() = default;
// Defined here because the header only declares `Mixer`, and destroying it needs the full type.
Audio::~Audio() = default;

bool Audio::openDevice() {
  if (!mixer_) mixer_ = Mixer::open();
  // Applies a volume that was set while no device was open.
  setEffectsVolume(effectsVolume_);
  return mixer_ != nullptr;
}

void Audio::closeDevice() {
  // Also forgets the file, so that looping music does not count as playing after the device is
  // closed.
  stopMusic();
  mixer_.reset();
}

void Audio::preloadEffect(const std::string& file) {
  if (checkExists(file) && mixer_) mixer_->loadEffect(file);
}

SoundId Audio::playEffect(const std::string& file) {
  if (effectObserver_) effectObserver_(file);
  if (!checkExists(file)) return kNoSound;
  // Counted even in silence. The first id is 1, which keeps it apart from `kNoSound`.
  ++lastSound_;
  if (mixer_) mixer_->playEffect(file, lastSound_);
  return lastSound_;
}

void Audio::stopEffect(SoundId sound) {
  if (mixer_) mixer_->stopEffect(sound);
}

void Audio::stopAllEffects() {
  if (mixer_) Mix_HaltChannel(kAllVoices);
}

void Audio::pauseAllEffects() {
  if (mixer_) Mix_Pause(kAllVoices);
}

void Audio::resumeAllEffects() {
  if (mixer_) Mix_Resume(kAllVoices);
}

void Audio::setEffectsVolume(float volume) {
  // The comparison also turns NaN into 0.
  effectsVolume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  // Full volume gives 0.6 * 128 = 76.8, cut to 76.
  if (mixer_) Mix_Volume(kAllVoices, static_cast<int>(effectsVolume_ * kEffectsHeadroom * MIX_MAX_VOLUME));
}

void Audio::preloadMusic(const std::string& file) {
  if (checkExists(file) && mixer_) mixer_->loadMusic(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
  // Comes before the check, so a missing file leaves silence and not the previous piece.
  stopMusic();
  if (!checkExists(file)) return;
  musicFile_ = file;
  musicLoops_ = loop;
  if (Mix_Music* music = mixer_ ? mixer_->loadMusic(file) : nullptr)
    Mix_PlayMusic(music, loop ? kForever : 1);
}

void Audio::stopMusic(bool release) {
  if (mixer_) Mix_HaltMusic();
  if (mixer_ && release) mixer_->releaseMusic(musicFile_);
  // Cleared last, as the release above needs the name.
  musicFile_.clear();
}

void Audio::pauseMusic() {
  if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (mixer_) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
  // Without a device nothing tells when a piece played once would end, so only looping music
  // counts.
  return mixer_ ? Mix_PlayingMusic() != 0 : !musicFile_.empty() && musicLoops_;
}

}  // namespace engine
