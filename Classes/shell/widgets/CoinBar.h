#pragma once

#include "engine/render/Sprite.h"

class BasePopUp;

namespace engine {
class Label;
}

/// The balance on a wooden bar that waits beyond the left edge of the window, and slides in while something
/// is on sale.
class CoinBar : public engine::Sprite {
 public:
  /// The bar that the boost shops of one screen share.
  static constexpr int kShopTag = 4311;
  /// The bar of the level screen's continue offer.
  static constexpr int kOfferTag = 4313;

  /// Adds a bar with the current balance to `parent`, in front of the popups.
  static CoinBar* create(engine::Node* parent, int tag = kShopTag);
  /// The child of `parent` with that tag, or null.
  static CoinBar* find(const engine::Node* parent, int tag = kShopTag);

  void setCount(int coins);
  /// Lowers the popup's layout, and shrinks it if need be, where a squat window would put it under the bar.
  void keepClear(const BasePopUp& popup) const;
  /// Also shows the current balance.
  void slideIn();
  void slideOut();

 private:
  void addIconAndLabel();
  /// `side` is 1 for the place in view and -1 for the one out of it.
  engine::Vec2 getPlace(float side) const;

  engine::RefPtr<engine::Label> label;
};
