#pragma once

#include <string>
#include <string_view>

namespace engine {

class Node;

/// Plays one of the "actions" of a layout file (docs/layouts.md) on `root`, which was built from that file or
/// holds what was. It takes over from whichever was moving the same widgets. False when the file has no
/// action of that name.
bool playLayoutAction(Node* root, const std::string& file, std::string_view name);

}  // namespace engine
