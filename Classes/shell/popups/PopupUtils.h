#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {
class Node;
}

namespace utils {

/// Sets whether the widgets of every widget layer in the tree hide their touches from the nodes behind them.
void SetListenerSwallow(engine::Node* node, bool swallow);
/// Switches touch on or off for every button in the tree.
void EnableAllWidgets(engine::Node* node, bool enable);

}  // namespace utils

class SharedMethods {
 public:
  /// The loaded frames `prefix`00.png, `prefix`01.png and so on, less those that are missing.
  static std::vector<engine::RefPtr<engine::SpriteFrame>> getAnimationFrames(const std::string& prefix,
                                                                             int count);
};
