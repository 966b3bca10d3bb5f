/*
 * Slides a column of five buttons in from the left edge over a darkened screen, and flips the
 * sound and music settings. Pressing the round button just calls the open handler; the column
 * moves when open() or close() is called, and both go through slide(). The closed x is the open x
 * mirrored across the left edge, so a change of sign switches between them. The constructor's
 * steps depend on their order: the round button gives the unit and the x that the panel needs, and
 * stackColumn() reads both the panel and the finished buttons.
 */
#include "Classes/gameplay/screen/hud/InGameMenu.h"

#include <algorithm>

#include "Classes/gameplay/screen/hud/PictureButton.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr float kCurtainOpacity = 90;

// Reads the setting at the time of the call, so a toggle must flip it before asking for the new
// picture.
const char* soundImage() {
  const auto* files = SharedFiles::getInstance();
  return SharedMembers::getInstance()->GetIfSound() ? files->GetInGameSoundOnImage()
                                                    : files->GetInGameSoundOffImage();
}

const char* musicImage() {
  const auto* files = SharedFiles::getInstance();
  return SharedMembers::getInstance()->GetIfMusic() ? files->GetInGameMusicOnImage()
                                                    : files->GetInGameMusicOffImage();
}

DefaultBubbleMenuItem* createColumnButton(const char* image, std::function<void()> onPress) {
  return createPictureButton(
      image, ballWidth(), [onPress = std::move(onPress)](MenuItem*) { onPress(); }, Pulse::kOn);
}

void glide(Node* node, Vec2 position) {
  node->runAction(act::ease(Easing::SineOut, act::moveTo(0.1f, position)));
}

}  // namespace

InGameMenu::InGameMenu(const Rect& topBar, const Handlers& handlers) {
  menuCurtain = ColorLayer::create(kBlack.withAlpha(0));
  menu = Menu::createAtOrigin();
  createMenuButton(topBar, handlers.open);
  createPanel(topBar);
  createColumn(handlers);
  stackColumn(topBar.minY());
  setColumnVisible(false);
  addChild(menuCurtain);
  addChild(menuPanel);
  addChild(menu);
}

void InGameMenu::createMenuButton(const Rect& topBar, const std::function<void()>& onPress) {
  unit = 0.9f * topBar.size.height;
  inGameMenuButton = createPictureButton(
      SharedFiles::getInstance()->GetInGameMenuCloseImage(), unit, [onPress](MenuItem*) { onPress(); },
      Pulse::kOff);
  inGameMenuButton->setPosition(ballWidth(), topBar.center().y);
  menu->addChild(inGameMenuButton);
}

void InGameMenu::createPanel(const Rect& topBar) {
  const float height = 7.4f * unit;
  menuPanel = Sprite::create("menuop_bg.png");
  menuPanel->stretchTo({2 * ballWidth(), height});
  menuPanel->setAnchorPoint({0.5f, 0});
  // With a ball 40 points wide the round button stands at x 40, and the panel, 80 wide and held by
  // its bottom middle, covers -80 to 0. It is just out of sight until slide() moves it to cover 0
  // to 80.
  menuPanel->setPosition(-inGameMenuButton->getPositionX(), topBar.minY() - height);
}

void InGameMenu::createColumn(const Handlers& handlers) {
  const auto* files = SharedFiles::getInstance();
  soundToggle = createColumnButton(soundImage(), [this] { SoundOnOff(); });
  // SoundOnOff() plays the click itself, once the setting has changed.
  soundToggle->setClickSound(false);
  musicToggle = createColumnButton(musicImage(), [this] { MusicOnOff(); });
  auto* infoButton = createColumnButton(files->GetInGameMenuInfoImage(), handlers.info);
  auto* mapButton = createColumnButton(files->GetInGameMenuBackImage(), handlers.map);
  auto* replayMenuButton = createColumnButton(files->GetInGameMenuReplayImage(), handlers.replay);
  column = {soundToggle, musicToggle, infoButton, mapButton, replayMenuButton};
  for (auto* button : column) {
    button->setEnabled(false);
    menu->addChild(button);
  }
}

void InGameMenu::stackColumn(float top) {
  for (int i = kButtonCount - 1; i >= 0; --i) {
    // The top button is placed first, and 0.9 units separate the lower edge of one button from the
    // centre of the next. With a unit of 50, buttons 60 high and a bar whose lower edge is at 800,
    // the centres are 755, 680, 605 and so on.
    menuPath[i] = top - 0.9f * unit;
    top = menuPath[i] - column[i]->getBoundingBox().size.height / 2;
  }
  // Each waits one place too low, so the first opening lifts them as it brings them in.
  for (int i = 0; i < kButtonCount; ++i) {
    column[i]->setPosition(menuPanel->getPositionX(), menuPath[std::max(i - 1, 0)]);
  }
}

void InGameMenu::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  setColumnVisible(true);
}

void InGameMenu::setColumnVisible(bool visible) {
  menuPanel->setVisible(visible);
  for (auto* button : column) button->setVisible(visible);
}

void InGameMenu::open() {
  playSound(SharedFiles::getInstance()->GetSmallSwishInSound());
  slide(true);
}

void InGameMenu::close() {
  playSound(SharedFiles::getInstance()->GetSmallSwishOutSound());
  slide(false);
}

void InGameMenu::slide(bool out) {
  inGameMenuOpen = out;
  // A quick change of direction replaces the running fade, or two fades would set the opacity at
  // once.
  menuCurtain->stopAllActions();
  menuCurtain->runAction(act::fadeTo(0.2f, out ? kCurtainOpacity : 0));

  const float x = inGameMenuButton->getPositionX() * (out ? 1 : -1);
  // Open or closed, the panel comes to rest with its top one unit below the top of the screen.
  glide(menuPanel, {x, visibleSize().height - unit - menuPanel->getBoundingBox().size.height});
  for (int i = 0; i < kButtonCount; ++i) {
    column[i]->setEnabled(out);
    glide(column[i], {x, menuPath[i]});
  }
}

void InGameMenu::SoundOnOff() {
  auto* shared = SharedMembers::getInstance();
  shared->SetIfSound(!shared->GetIfSound());
  soundToggle->setImages(Sprite::create(soundImage()));
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
}

void InGameMenu::MusicOnOff() {
  auto* shared = SharedMembers::getInstance();
  shared->SetIfMusic(!shared->GetIfMusic());
  musicToggle->setImages(Sprite::create(musicImage()));
  // Turning music on starts the main track, whatever was playing when it was turned off.
  if (shared->GetIfMusic()) {
    Audio::getInstance()->playMusic(SharedFiles::getInstance()->GetMainBackgroundMusic());
  } else {
    Audio::getInstance()->stopMusic();
  }
}

}  // namespace puzzle
