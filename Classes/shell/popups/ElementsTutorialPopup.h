#pragma once

#include <optional>

#include "Classes/shell/popups/BasePopUp.h"

enum class EElementType {
  Stone,
  Chains,
  Slime,
  Diamond,
  Water,
  Ice,
  Snow,
  BlackHole,
  Cloud,
  PaintBubble,
  RandomMine,
  BombBubble,
  Shield,
  Wing,
  FireBubble,
  Laser,
};

/// Introduces one kind of board element. Its layout has a group for each, of which it shows one.
class ElementsTutorialPopup : public BasePopUp {
 public:
  /// Adds the popup to `parent`. Null when the layout cannot be read.
  static ElementsTutorialPopup* Create(Node* parent, PopupDirection direction, EElementType element,
                                       Callback closeCallback = {},
                                       engine::RefPtr<BasePopUp>* ownerSlot = nullptr);

  /// The element that is new on that level, if any.
  static std::optional<EElementType> getElementTypeForLevel(int level);

  void Open(Callback onOpening = {}) override;

 private:
  void PlayButtonClicked();

  EElementType element = EElementType::Stone;
};
