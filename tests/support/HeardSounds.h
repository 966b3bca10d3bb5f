#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"

namespace test {

/// Notes the sound effects that are played while it exists, without folder and extension.
class HeardSounds {
 public:
  HeardSounds() {
    engine::Audio::getInstance()->setEffectObserver([this](const std::string& file) {
      const std::size_t start = file.rfind('/') + 1;
      names_.push_back(file.substr(start, file.rfind('.') - start));
    });
  }
  HeardSounds(const HeardSounds&) = delete;
  ~HeardSounds() { engine::Audio::getInstance()->setEffectObserver({}); }

  /// Those since the last call.
  std::vector<std::string> take() { return std::exchange(names_, {}); }

 private:
  std::vector<std::string> names_;
};

}  // namespace test
