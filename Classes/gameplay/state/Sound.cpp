/*
 * Checks the sound setting on each call, so a change counts from the next effect on.
 */
#include "Classes/gameplay/state/Sound.h"

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/audio/Audio.h"

namespace puzzle {

unsigned playSound(std::string_view file) {
  if (!SharedMembers::getInstance()->GetIfSound()) return engine::kNoSound;
  return engine::Audio::getInstance()->playEffect(std::string(file));
}

}  // namespace puzzle
