#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class LayoutLabel;

/// The button of layouts. It pulses while idle, pops when pressed and clicks when released. Pulse and pop are
/// relative to the scale that it has when its first pulse begins; until then it does not pop.
class LayoutButton : public PictureWidget {
 public:
  static constexpr int kPulseTag = 900;

  static LayoutButton* create();
  LayoutButton();

  /// The normal picture stands in for one whose name is empty; for the disabled one it is greyed.
  void loadTextures(const std::string& normal, const std::string& pressed = {},
                    const std::string& disabled = {});

  /// Made on first use, and owned by the button.
  LayoutLabel* getTitle();
  void setTitleOffset(Vec2 offset);

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  /// Switching the pulse off leaves the scale where it is.
  void setAnimationEnabled(bool enabled);
  bool getAnimationEnabled() const { return animationEnabled_; }
  /// Chooses the click's sound.
  void setIsCloseButton(bool isCloseButton) { isCloseButton_ = isCloseButton; }
  bool getIsCloseButton() const { return isCloseButton_; }

  void onEnter() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onClicked() override;
  void onSizeChanged() override;
  Color getTint() const override;
  Widget* createBlank() const override { return create(); }
  void copySpecialProperties(const Widget& source) override;

 private:
  void startPulse();
  ActionPtr scaleToBaseTimes(float factor, float duration);
  void placeTitle();

  RefPtr<SpriteFrame> normal_;
  RefPtr<SpriteFrame> pressed_;
  RefPtr<SpriteFrame> disabled_;
  RefPtr<LayoutLabel> title_;
  Vec2 titleOffset_;
  std::optional<Vec2> baseScale_;
  bool pressedActionEnabled_ = true;
  bool animationEnabled_ = true;
  bool isCloseButton_ = false;
};

}  // namespace engine
