#pragma once

class LevelInitializer;

namespace engine {
class Node;
}

namespace puzzle {

/// Explains the level's goal in a popup of the "popup_beforelevel_target" layout.
void SetInfoPopup(engine::Node* popup, const LevelInitializer& level);

}  // namespace puzzle
