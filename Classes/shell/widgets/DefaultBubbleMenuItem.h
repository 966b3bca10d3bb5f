#pragma once

#include "Classes/shell/widgets/BubbleMenuItemBase.h"

namespace puzzle {

/// The animated menu button of the level map and the level screen. `animate` is whether it pulses while it is
/// enabled. An initialiser may run again: it resets the button's switches and leaves it in its menu.
class DefaultBubbleMenuItem : public BubbleMenuItemBase {
 public:
  using Sprite = engine::Sprite;
  using Frame = engine::SpriteFrame;

  static constexpr int kPulseTag = 1000;

  static DefaultBubbleMenuItem* menuWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY,
                                                Callback callback, bool animate);
  /// A third as wide as the window.
  static DefaultBubbleMenuItem* menuWithFileImageNames(const std::string& file, Callback callback,
                                                       bool animate);
  static DefaultBubbleMenuItem* menuWithFileImageFrames(Frame* normal, Frame* selected, float scaleX,
                                                        float scaleY, Callback callback, bool animate);
  /// With `overlay` on the middle of both pictures.
  static DefaultBubbleMenuItem* menuWithFileDoubleImageFrames(Frame* normal, Frame* overlay, Frame* selected,
                                                              float scaleX, float scaleY, Callback callback,
                                                              bool animate);
  /// With a text in a bitmap font; `color` is the upper label's.
  static DefaultBubbleMenuItem* menuWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX,
                                                                float scaleY, Callback callback,
                                                                const std::string& fontFile,
                                                                const std::string& text, engine::Color color,
                                                                bool animate);
  /// The stock button with a TrueType text, silent and still. `iconFile` may be empty.
  static DefaultBubbleMenuItem* menuWithText(const std::string& text, const std::string& iconFile,
                                             float iconScaleX, float iconScaleY, Callback callback);

  bool initWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY, Callback callback,
                       bool animate);
  bool initWithFileImageNames(const std::string& file, Callback callback, bool animate);
  bool initWithFileImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY, Callback callback,
                               bool animate);
  bool initWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                       Callback callback, const std::string& fontFile,
                                       const std::string& text, engine::Color color, bool animate);
  bool initWithText(const std::string& text, float scaleX, float scaleY, Sprite* icon, float iconScaleX,
                    float iconScaleY, Callback callback);

  // These initialise the button again, with the call-back that it has.

  void changeImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY, bool animate);
  void changeImageFramesAndText(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                const std::string& fontFile, const std::string& text, engine::Color color,
                                bool animate);
  void changeFileDoubleImageFrames(Frame* normal, Frame* overlay, Frame* selected, float scaleX, float scaleY,
                                   bool animate);

  /// Starts the pulse anew, so there is never more than one; or stops it.
  void setAnimationEnabled(bool on);
  /// Pulses if the button was made to.
  void ResetAnimation() { setAnimationEnabled(animated); }
  /// Ends the pulse for good.
  void StopAnimation();
  bool IsRunningExtraAction() const;
  /// Takes effect at once on a running pulse.
  void setStrongPulse(bool strong);
  void setClickSound(bool on) { clickSound = on; }

  void setEnabled(bool enabled) override;
  void unselected() override {}
  void activate() override;

 private:
  bool animated = false;
  bool strongPulse = false;
  bool animationStopped = false;
  bool clickSound = true;
};

}  // namespace puzzle
