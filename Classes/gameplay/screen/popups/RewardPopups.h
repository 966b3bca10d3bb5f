#pragma once

#include <functional>

#include "Classes/shell/wallet/BoostTypes.h"

class BasePopUp;

namespace engine {
class Node;
}

/// The two popups that show the player something gained. The caller adds them to the screen, and they are
/// gone once they have closed. Creating one gives null when its layout cannot be read.
namespace puzzle {

/// Empty, until one of the next two fills it.
BasePopUp* createSurprisePopup(engine::Node* screen);
void showPointsGift(BasePopUp* surprise, int points);
void showBoostGift(BasePopUp* surprise, BoostTypes kind);
/// Drops into the middle, waits there, leaves upwards and calls `done`.
void flyThrough(BasePopUp* surprise, std::function<void()> done);

BasePopUp* createBoostUnlockedPopup(engine::Node* screen, BoostTypes kind, std::function<void()> onClosed);

}  // namespace puzzle
