#pragma once

#include <string>
#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

namespace puzzle {

class DefaultBubbleMenuItem;

constexpr engine::Color DAILY_BONUS_TEXT_COLOR() {
  return engine::kWhite;
}

/// The buttons round the edges of the level map, which slide out of sight together. It sits at the map's
/// origin. All its pointers are descendants.
class MapTopMenu : public engine::Node {
 public:
  struct Handlers {
    engine::MenuItem::Callback settings, social, services, daily, rate;
  };

  explicit MapTopMenu(const Handlers& handlers);
  void onEnter() override;

  void slideIn() { setHidden(false); }
  void slideOut() { setHidden(true); }
  void EnableTopMenu(bool enabled);

  void showCoins(int count);
  /// The two lines under the daily-bonus button.
  void showDailyText(const std::string& top, const std::string& bottom);

  void fadeSocialButton(bool visible);
  void hideSocialButtonNow();
  /// True from the moment it starts to fade in.
  bool isSocialButtonShown() const;

  void setRateAvailable(bool available);

 private:
  /// A menu, and where it is while the others are at the origin.
  struct Slider {
    engine::Menu* menu;
    engine::Vec2 hiddenPosition;
  };

  void createCoinPlank(float unit);
  void createCornerButtons(const Handlers& handlers, float scale);
  void createDailyButton(const engine::MenuItem::Callback& handler);
  void createRateButton(const engine::MenuItem::Callback& handler);
  engine::Label* addDailyLabel(const std::string& text, float width, float y);
  void addSlider(std::initializer_list<engine::MenuItem*> items, engine::Vec2 hiddenPosition);
  void setHidden(bool hidden);

  std::vector<Slider> sliders;
  bool menuHidden = false;
  float menuSlideDistance = 0;
  DefaultBubbleMenuItem* coinPlank = nullptr;
  DefaultBubbleMenuItem* coinIcon = nullptr;
  DefaultBubbleMenuItem* socialButton = nullptr;
  DefaultBubbleMenuItem* dailyButton = nullptr;
  DefaultBubbleMenuItem* rateButton = nullptr;
  engine::Label* coinsLabel = nullptr;
  engine::Label* dailyLabelTop = nullptr;
  engine::Label* dailyLabelBottom = nullptr;
};

}  // namespace puzzle
