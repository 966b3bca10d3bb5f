#pragma once

#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/scene/Scene.h"
#include "tests/shell/app/AppTest.h"
#include "tests/support/HeardSounds.h"

namespace test {

/// In place of the app's screens, a bare one that serves its popup queue.
class PopupScreenTest : public AppTest {
 protected:
  PopupScreenTest() {
    screen->schedule("poll", 0, [this](float) { queue.CheckPopups(); });
    screen->setKeyEnabled(true);
    queue.SetCurrentLayer(screen, ELayersType::Level);
    engine::Director::getInstance()->replaceScene(engine::Scene::createWith(screen));
    session.step();
  }

  PopUpManager& queue = *PopUpManager::getInstance();
  engine::RefPtr<engine::Layer> screen = engine::Layer::create();
  HeardSounds sounds;
};

}  // namespace test
