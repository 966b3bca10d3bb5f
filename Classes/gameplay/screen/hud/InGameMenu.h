#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

namespace puzzle {

class DefaultBubbleMenuItem;

/// The round button in the top-left corner of the level screen, and the column of buttons that it slides out
/// of the left edge. It switches sound and music itself. All its pointers are descendants.
class InGameMenu : public engine::Node {
 public:
  struct Handlers {
    std::function<void()> open;
    std::function<void()> info;
    std::function<void()> map;
    std::function<void()> replay;
  };

  /// `topBar` is the beam that the round button sits on, in screen space.
  InGameMenu(const engine::Rect& topBar, const Handlers& handlers);

  /// The closed column lies left of the screen, where it would show while the screen slides in from the
  /// right.
  void onEnterTransitionDidFinish() override;

  bool isOpen() const { return inGameMenuOpen; }
  void open();
  void close();
  DefaultBubbleMenuItem* getButton() const { return inGameMenuButton; }

 private:
  static constexpr int kButtonCount = 5;

  void createMenuButton(const engine::Rect& topBar, const std::function<void()>& onPress);
  void createPanel(const engine::Rect& topBar);
  void createColumn(const Handlers& handlers);
  void stackColumn(float top);
  void setColumnVisible(bool visible);
  void slide(bool out);
  void SoundOnOff();
  void MusicOnOff();

  engine::Node* menuCurtain = nullptr;
  engine::Sprite* menuPanel = nullptr;
  engine::Menu* menu = nullptr;
  DefaultBubbleMenuItem* inGameMenuButton = nullptr;
  DefaultBubbleMenuItem* soundToggle = nullptr;
  DefaultBubbleMenuItem* musicToggle = nullptr;
  /// From the bottom up, with the height at which each rests.
  std::array<DefaultBubbleMenuItem*, kButtonCount> column{};
  std::array<float, kButtonCount> menuPath{};
  /// The round button's height at rest, which the rest is measured in.
  float unit = 0;
  bool inGameMenuOpen = false;
};

}  // namespace puzzle
