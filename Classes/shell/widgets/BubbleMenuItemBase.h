#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
class SpriteFrame;
}  // namespace engine

/// What the two families of animated menu buttons share: they rest at a base scale and pop when pressed. They
/// never switch to their selected picture.
class BubbleMenuItemBase : public engine::MenuItemImage {
 public:
  /// The two labels, one over the other, of a button with a text on its frames.
  static constexpr int kLowerLabelTag = 90100;
  static constexpr int kUpperLabelTag = 90101;

  /// The resting scale, to which pulse and pop are relative.
  engine::Vec2 getBaseScale() const { return baseScale; }
  /// Also gives the button that scale now.
  void setBaseScale(engine::Vec2 scale);

  void selected() override;

 protected:
  /// A new autoreleased item, set up by one of its initialisers. Null when that fails.
  template <class Item, class... Parameters, class... Arguments>
  static Item* createBy(bool (Item::*initialiser)(Parameters...), const Arguments&... arguments) {
    Item* item = engine::makeAutoreleased<Item>();
    return (item->*initialiser)(arguments...) ? item : nullptr;
  }

  /// The scale at which a picture is a third as wide as the window.
  static float thirdOfWindowScale(const engine::Node& picture);
  /// The scale of a button with a TrueType text.
  static engine::Vec2 textButtonScale();
  static engine::Sprite* createTextButtonFace(bool clicked);
  /// Null for an empty name.
  static engine::Sprite* createIcon(const std::string& file);
  /// A sprite of `frame` with one of `overlay` on its middle.
  static engine::Sprite* createDoubleImage(engine::SpriteFrame* frame, engine::SpriteFrame* overlay);

  void initItem(engine::Sprite* normal, engine::Sprite* selected, engine::Vec2 scale, Callback callback);
  engine::ActionPtr createPulse(float factor) const;
  /// Replaces the lower and the upper label, and returns the upper. `size` is in button widths per 100
  /// points.
  engine::BitmapLabel* setFrameLabels(const std::string& fontFile, const std::string& text, float size,
                                      engine::Vec2 position);
  /// Adds a text, and to its left `icon` unless that is null. The button's scale stretches neither.
  void addTextAndIcon(engine::Label* label, engine::Sprite* icon, engine::Vec2 iconScale);

 private:
  engine::Vec2 baseScale{1, 1};
};
