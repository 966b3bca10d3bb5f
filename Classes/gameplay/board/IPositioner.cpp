/*
 * Creates the shared positioner on the first call and stores the screen size then.
 */
#include "Classes/gameplay/board/IPositioner.h"

#include "Classes/gameplay/board/ITestResPositioner.h"
#include "engine/scene/Director.h"

IPositioner* IPositioner::getInstance() {
  static auto* instance = new ITestResPositioner;
  return instance;
}

IPositioner::IPositioner() : visibleSize(engine::visibleSize()) {}
