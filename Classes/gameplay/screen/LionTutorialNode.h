#pragma once

#include <string>

#include "engine/core/RefPtr.h"

namespace engine {
class Node;
class Sprite;
class TextLabel;
}  // namespace engine

enum class LionTutorialColor { kGold = 0, kWhite = 1 };

/// The tutorial's mascot, which comes down from the top of the screen with a speech bubble. Its nodes leave
/// the screen with it.
class LionTutorialNode {
 public:
  /// The bubble's top comes to rest at four fifths of `travelHeight`.
  explicit LionTutorialNode(float travelHeight);
  ~LionTutorialNode();
  LionTutorialNode(const LionTutorialNode&) = delete;
  LionTutorialNode& operator=(const LionTutorialNode&) = delete;

  void AddTo(engine::Node* parent);
  void Show();
  void Hide();

  /// Adds a text, which becomes the current one, `yFactor` of the way down the bubble. `fontSize` is for a
  /// screen 420 points wide.
  void AddText(const std::string& text, float yFactor, float fontSize, LionTutorialColor color);
  /// Removes the current text.
  void ClearText();
  /// Replaces the current text, and brings the mascot in if it is away.
  void SetText(const std::string& text);
  /// Does nothing without a current text.
  void SetTextDelay(const std::string& text, float seconds);

  engine::Node* GetRoot() const { return root; }
  engine::TextLabel* GetLabel() const { return label; }

 private:
  void slideIn();

  float travelHeight;
  engine::RefPtr<engine::Node> root;
  engine::Sprite* bubble;
  engine::TextLabel* label = nullptr;
};
