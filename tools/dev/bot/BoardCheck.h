#pragma once

#include <string>

namespace puzzle {
class BoardProtocol;
}

namespace dev {

/// Compares the board's census, lists and dolls with its bubbles. Returns the first disagreement in words, or
/// an empty string.
std::string findBoardFlaw(puzzle::BoardProtocol& board);

}  // namespace dev
