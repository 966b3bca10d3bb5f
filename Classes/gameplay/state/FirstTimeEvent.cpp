/*
 * Reads an event's saved flag before setting it, so later calls for it give false.
 */
#include "Classes/gameplay/state/FirstTimeEvent.h"

#include "Classes/gameplay/state/SharedMembers.h"

namespace puzzle {

bool markFirstTime(int event) {
  auto* shared = SharedMembers::getInstance();
  if (shared->GetFTE(event)) return false;
  shared->SaveFTE(event);
  return true;
}

}  // namespace puzzle
