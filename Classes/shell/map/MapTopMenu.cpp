/*
 * Builds the map's buttons in four groups, each in a menu of its own that is stored with the
 * offset that takes it off the screen. Sliding moves these menus and leaves the buttons' own
 * positions alone. The coin plank must be made before the corner and daily buttons: its slide
 * distance is the least that the corner group moves, and the daily button hangs below it. Coins,
 * daily texts and the state of the social and rate buttons are then changed from outside through
 * the public methods.
 */
#include "Classes/shell/map/MapTopMenu.h"

#include <algorithm>

#include "Classes/shell/map/DailyBonus.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kFont = "title_font-export.fnt";
constexpr const char* kPlankImage = "mapui_wood_bg.png";
constexpr float kFontLineHeight = 90;
constexpr float kSlideSeconds = 0.1f;

enum class Pulse { Off, On };

DefaultBubbleMenuItem* createButton(const char* image, float scale, const MenuItem::Callback& handler,
                                    Pulse pulse) {
  Sprite* sprite = Sprite::create(image);
  return DefaultBubbleMenuItem::menuWithSprites(sprite, sprite, scale, scale, handler, pulse == Pulse::On);
}

/// The scale at which the picture takes that share of the window's width.
float scaleFor(const char* image, float share) {
  // This sprite serves only to be measured. For a picture 200 wide, a share of 0.16 and a window
  // 1000 wide, the scale is 160 / 200 = 0.8.
  Sprite* sprite = Sprite::create(image);
  sprite->scaleToWidth(share * visibleSize().width);
  return sprite->getScale();
}

Size sizeOf(const Node* node) {
  // The bounding box takes the node's scale into account, which the content size does not.
  return node->getBoundingBox().size;
}

/// How far a button must go to the left to be well out of sight.
float slideDistanceOf(const Node* button) {
  // A button at x 80 that is 100 wide goes 200 to the left, to x -120.
  return button->getPositionX() + 1.2f * sizeOf(button).width;
}

}  // namespace

MapTopMenu::MapTopMenu(const Handlers& handlers) {
  // The common measure for the plank, the coin and the corner buttons. At one unit the plank takes
  // 16% of the window's width, so at its 1.5 units it takes 24%.
  const float unit = scaleFor(kPlankImage, 0.16f);
  createRateButton(handlers.rate);
  createCoinPlank(unit);
  createCornerButtons(handlers, 1.3f * unit);
  createDailyButton(handlers.daily);
}

void MapTopMenu::createCoinPlank(float unit) {
  coinPlank = createButton(kPlankImage, 1.5f * unit, {}, Pulse::Off);
  const Size size = sizeOf(coinPlank);
  coinPlank->setPosition(0.8f * size.width, visibleSize().height - size.height / 2 - 26 * unit);

  coinIcon = createButton("mapui_coin.png", 1.5f * unit, {}, Pulse::On);
  // Half a plank's width to the left of the plank's position. The coin is the plank's sibling, so
  // this is in the menu's coordinates.
  coinIcon->setPosition(coinPlank->getPosition() - size.at(0.5f, 0));

  coinsLabel = BitmapLabel::create("", kFont);
  // The label is the plank's child, so it is placed by the plank's unscaled content size.
  coinsLabel->setPosition(coinPlank->getContentSize().center());
  coinPlank->addChild(coinsLabel, 2);

  // The plank stands at 0.8 of its width, so this comes to twice its width.
  menuSlideDistance = slideDistanceOf(coinPlank);
  addSlider({coinPlank, coinIcon}, {-menuSlideDistance, 0});
}

void MapTopMenu::createCornerButtons(const Handlers& handlers, float scale) {
  auto* settingsButton = createButton("mapui_settings_btn.png", scale, handlers.settings, Pulse::Off);
  const Size size = sizeOf(settingsButton);
  settingsButton->setPosition(size.at(1, 1) / 1.5f);

  const auto createAbove = [&](const char* image, const MenuItem::Callback& handler, float buttonHeights) {
    auto* button = createButton(image, scale, handler, Pulse::Off);
    // Buttons are placed by their middles. One that is 120 wide above a settings button of 100
    // moves 10 to the right, and their left edges meet.
    const float toAlignLeftEdges = (sizeOf(button).width - size.width) / 2;
    button->setPosition(settingsButton->getPosition() + Vec2(toAlignLeftEdges, buttonHeights * size.height));
    return button;
  };
  auto* servicesButton = createAbove("mapui_google_btn.png", handlers.services, 1.2f);
  socialButton = createAbove("mapui_fb_btn.png", handlers.social, 2.4f);

  // The field still holds the plank's distance, so this group goes at least as far. The plank's
  // own offset is already stored and does not grow with it.
  menuSlideDistance = std::max(menuSlideDistance, slideDistanceOf(settingsButton));
  addSlider({settingsButton, servicesButton, socialButton}, {-menuSlideDistance, 0});
}

void MapTopMenu::createDailyButton(const MenuItem::Callback& handler) {
  constexpr const char* kImage = "daily_bonus_btn.png";
  dailyButton = createButton(kImage, scaleFor(kImage, 0.2f), handler, Pulse::On);
  const Size size = sizeOf(dailyButton);
  dailyButton->setPosition(0.6f * size.width, coinPlank->getPositionY() - 0.85f * size.height);
  dailyLabelTop = addDailyLabel(dailyBonus::kLockedText[0], 1.15f, 0);
  dailyLabelBottom = addDailyLabel(dailyBonus::kLockedText[1], 0.65f, -0.135f);
  // From 0.6 of its width to -0.65, which puts the whole button past the left edge.
  addSlider({dailyButton}, size.at(-1.25f, 0));
}

/// `width` and `y` are shares of the button's size.
Label* MapTopMenu::addDailyLabel(const std::string& text, float width, float y) {
  // Label positions are in the button's unscaled space. A width above 1 reaches beyond the
  // button's sides, and a negative y lies below its bottom edge.
  const Size button = dailyButton->getContentSize();
  Label* label = BitmapLabel::create(text, kFont, 0, TextAlign::Center);
  label->scaleToWidth(width * button.width);
  label->setPosition(button.at(0.5f, y));
  label->setColor(DAILY_BONUS_TEXT_COLOR());
  dailyButton->addChild(label, 1);
  return label;
}

void MapTopMenu::createRateButton(const MenuItem::Callback& handler) {
  constexpr const char* kImage = "rate_us_btn.png";
  rateButton = createButton(kImage, scaleFor(kImage, 0.25f), handler, Pulse::Off);
  const Size size = sizeOf(rateButton);
  const Vec2 corner = visibleSize().at(1, 1);
  const Vec2 rateButtonShownPos = corner - Vec2(size.width / 1.85f, size.height / 1.65f);
  // Half a button beyond the corner both ways, so that no part of it remains in the window.
  const Vec2 rateButtonHiddenPos = corner + size.center();
  rateButton->setPosition(rateButtonShownPos);
  // The menu moves, not the button, so the offset is the difference of the two positions.
  addSlider({rateButton}, rateButtonHiddenPos - rateButtonShownPos);
}

void MapTopMenu::addSlider(std::initializer_list<MenuItem*> items, Vec2 hiddenPosition) {
  // With the menu at the origin, its items' positions are also positions in this node, and the
  // menu's own position is nothing but the slide.
  sliders.push_back({Menu::createAtOrigin(items), hiddenPosition});
  addChild(sliders.back().menu);
}

void MapTopMenu::onEnter() {
  Node::onEnter();
  coinIcon->ResetAnimation();
  dailyButton->ResetAnimation();
}

void MapTopMenu::setHidden(bool hidden) {
  // Stores the new state and compares the old one, so asking twice for the same state does not
  // restart a slide under way.
  if (std::exchange(menuHidden, hidden) == hidden) return;
  for (const Slider& slider : sliders) {
    // Ends a slide in the other direction, which would otherwise pull against the new one. The new
    // slide starts from wherever the menu is.
    slider.menu->stopAllActions();
    slider.menu->runAction(act::moveTo(kSlideSeconds, hidden ? slider.hiddenPosition : Vec2{}));
  }
}

void MapTopMenu::EnableTopMenu(bool enabled) {
  for (const Slider& slider : sliders) slider.menu->setEnabled(enabled);
}

void MapTopMenu::showCoins(int count) {
  const Size plank = coinPlank->getContentSize();
  coinsLabel->setString(std::to_string(count));
  // Back to full size first, or the digits would stay small after a large count had shrunk them.
  // On a plank 90 high the scale is 0.7.
  coinsLabel->setScale(0.7f * plank.height / kFontLineHeight);
  // A large fortune gets smaller digits, so as to stay clear of the coin.
  const float room = 0.6f * plank.width;
  if (sizeOf(coinsLabel).width > room) coinsLabel->scaleToWidth(room);
}

// The labels were fitted to the locked text when they were made; the scale is not worked out again
// here.
void MapTopMenu::showDailyText(const std::string& top, const std::string& bottom) {
  dailyLabelTop->setString(top);
  dailyLabelBottom->setString(bottom);
}

void MapTopMenu::fadeSocialButton(bool visible) {
  socialButton->stopAllActions();
  // Set at once, not at the end of the fade, so a fading button takes no taps.
  // `isSocialButtonShown` reads this same flag.
  socialButton->setEnabled(visible);
  socialButton->runAction(act::fadeTo(0.5f, visible ? 255 : 0));
}

void MapTopMenu::hideSocialButtonNow() {
  fadeSocialButton(false);
  socialButton->setOpacity(0);
}

bool MapTopMenu::isSocialButtonShown() const {
  return socialButton->isEnabled();
}

void MapTopMenu::setRateAvailable(bool available) {
  rateButton->setVisible(available);
  rateButton->setEnabled(available);
}

}  // namespace puzzle
