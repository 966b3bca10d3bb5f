#pragma once

class LevelInitializer;

namespace engine {
class Node;
}

namespace puzzle {

/// The goal colour by which a level asks for its dolls.
inline constexpr int kDollColour = 10;

/// Explains the level's goal in a popup of the "popup_beforelevel_target" layout.
void SetInfoPopup(engine::Node* popup, const LevelInitializer& level);

}  // namespace puzzle
