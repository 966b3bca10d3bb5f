#pragma once

#include "Classes/shell/wallet/BoostTypes.h"
#include "engine/actions/Action.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
class ProgressBar;
class Sprite;
}  // namespace engine

namespace puzzle {

class DefaultBubbleMenuItem;

/// The look of one boost's button beside the cannon: its charge bar, its glow and its hint arrow. What a
/// press does, and whether the lantern is lit, is the level screen's business. The screen owns the nodes.
class Lantern {
 public:
  /// The kinds that have the pictures for a lantern.
  static constexpr BoostTypes kKinds[]{BoostTypes::Fireball, BoostTypes::Bomb, BoostTypes::Multicolor,
                                       BoostTypes::DeathRow};

  /// Clears the saved "this hint is due" of every kind; it holds for one attempt only.
  static void forgetDueHints();
  /// An endless slow fade in and out.
  static engine::ActionPtr createBreathing();

  /// Adds the button, tagged with `kind`, to `menu`, and the rest to the menu's parent.
  Lantern(BoostTypes kind, engine::Menu* menu, float width, engine::MenuItem::Callback onPress);

  /// Also makes the hint arrow, if the player still needs one.
  void placeAt(engine::Vec2 position, int arrowTag);

  /// Moves the plus badge down to the button's foot.
  void lowerBadge();

  void chargeTo(float percentage, float seconds);
  void light();
  /// Also empties the bar and hides the hint.
  void putOut();
  /// The player has used a lit lantern of this kind, and is never pointed at one again.
  void retireHint();

  /// Fades away while a paid boost is armed, and back.
  void setFaded(bool faded);
  /// Is gone at once, for the win bonus, and back.
  void setPresent(bool present);

  DefaultBubbleMenuItem* getButton() const { return button; }
  engine::Sprite* getGlow() const { return glow; }
  float getCharge() const;
  bool isHintShown() const;

 private:
  struct Design;

  static const Design& designOf(BoostTypes kind);

  void createGlow();
  void createPlusBadge();
  void createChargeBar();
  void createTutorialArrow(int tag);
  float glowScale(float buttonWidths) const;
  void pulseGlow();
  void shine();
  void showHintIfDue();
  void hideHint();

  const Design& design;
  engine::Node* const screen;
  DefaultBubbleMenuItem* button = nullptr;
  engine::Sprite* glow = nullptr;
  engine::Sprite* plusBadge = nullptr;
  engine::ProgressBar* bar = nullptr;
  /// Null while unlit.
  engine::Sprite* sheen = nullptr;
  /// Null for a player who had used this kind before the level began.
  engine::Sprite* arrow = nullptr;
};

}  // namespace puzzle
