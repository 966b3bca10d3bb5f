/*
 * Declares a menu button with two layers of operations: static makers that return a new button,
 * and public initialisers that do the work and can be run again on an existing one. The
 * initialisers report true throughout, and they share the step that sets the pictures and starts
 * the pulse. Apart from the release sound, the button's reactions come from the base class.
 */
#pragma once

#include "Classes/shell/widgets/BubbleMenuItemBase.h"

namespace classic {

/// The animated menu button of the welcome screen. It pulses from the start, and clicks on release. The
/// operations are those of `puzzle::DefaultBubbleMenuItem`.
class DefaultBubbleMenuItem : public BubbleMenuItemBase {
 public:
  using Sprite = engine::Sprite;
  using Frame = engine::SpriteFrame;

  // Small puts the text in the middle of the button; Large uses a bigger size factor and a place
  // slightly left of and below the middle.
  enum class TextSize { Small, Large };

  static DefaultBubbleMenuItem* menuWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY,
                                                Callback callback);
  // Uses the one picture for both states, with a scale worked out from the window instead of given
  // by the caller.
  static DefaultBubbleMenuItem* menuWithFileImageNames(const std::string& file, Callback callback);
  static DefaultBubbleMenuItem* menuWithFileImageFrames(Frame* normal, Frame* selected, float scaleX,
                                                        float scaleY, Callback callback);
  static DefaultBubbleMenuItem* menuWithFileDoubleImageFrames(Frame* normal, Frame* overlay, Frame* selected,
                                                              float scaleX, float scaleY, Callback callback);
  static DefaultBubbleMenuItem* menuWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX,
                                                                float scaleY, Callback callback,
                                                                const std::string& fontFile,
                                                                const std::string& text, TextSize textSize);
  // The caller scales just the icon; the scale of the button's face comes from `textButtonScale`.
  static DefaultBubbleMenuItem* menuWithText(const std::string& text, const std::string& iconFile,
                                             float iconScaleX, float iconScaleY, Callback callback);

  bool initWithSprites(Sprite* normal, Sprite* selected, float scaleX, float scaleY, Callback callback);
  bool initWithFileImageNames(const std::string& file, Callback callback);
  bool initWithFileImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY, Callback callback);
  bool initWithFileImageFramesWithText(Frame* normal, Frame* selected, float scaleX, float scaleY,
                                       Callback callback, const std::string& fontFile,
                                       const std::string& text, TextSize textSize);
  // `scaleX` and `scaleY` apply to the face, while the font size is taken from `textButtonScale`
  // directly and does not follow them.
  bool initWithText(const std::string& text, float scaleX, float scaleY, Sprite* icon, float iconScaleX,
                    float iconScaleY, Callback callback);

  // Keeps the callback. Since this initialises the button again, it starts the pulse too, even
  // after `StopDancing`.
  void changeImageFrames(Frame* normal, Frame* selected, float scaleX, float scaleY);

  /// Ends the pulse for good.
  void StopDancing() { stopAllActions(); }
  /// Buttons of this family have no pulse setting to go back to.
  void ResetAnimation() {}

  void unselected() override;
};

}  // namespace classic
